/*
 * Draws labelled tiles onto one image and writes it as a PNG. Every tile is measured and placed
 * first, because the size of the image follows from the places; then each tile draws its label and
 * its cells through its own callback. The other functions are helpers for such callbacks, which
 * work in picture units while guide lines keep their thickness in pixels.
 */
#include "preview/board.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace zorvi::bake {
namespace {

// Where rows of tiles wrap. The PNG is cut to what the tiles take up, and a tile wider than this
// gets a row to itself.
constexpr double kBoardWidth = 1800;
constexpr double kGap = 8;
constexpr double kLabelHeight = 16;
constexpr double kFontSize = 12;
// An estimate for each letter, used to reserve room for a label without measuring its text.
constexpr double kLetterWidth = 7;
// Small pictures are enlarged up to kMostZoom to reach kSmallCell; large ones shrink to kLargeCell.
constexpr double kMostZoom = 2;
constexpr double kSmallCell = 140;
constexpr double kLargeCell = 560;
// A run of cells shrinks to fit on one line, but not below this many pixels a cell.
constexpr double kSmallestRunCell = 130;

// Where a tile goes on the board, and how its cells are arranged.
struct Spot {
  // The position is set by writeBoard, everything else by measure.
  double x = 0, y = 0, width = 0, height = 0;
  double scale = 1;
  double cellWidth = 0, cellHeight = 0;
  std::size_t columns = 1;
};

// Four cells of 70x35 are doubled to reach 140 pixels, which gives cells of 148x78 with the gap
// and a tile of 592x94 with the label. Twenty cells 200 wide would get 80 pixels each on one line,
// so they stop at 130 and wrap into two rows of at most 12. The tile must have at least one cell.
Spot measure(const Tile& tile) {
  // The 1 keeps an empty view from causing a division by zero.
  const double side = std::max({tile.view.width, tile.view.height, 1.0});
  const double usable = kBoardWidth - kGap;
  // The extra pixel taken off makes up for the rounding up of the cell width below.
  const double runCell =
      std::max(std::floor(usable / static_cast<double>(tile.cells)) - kGap - 1, kSmallestRunCell);
  Spot spot;
  spot.scale = std::min({std::clamp(kSmallCell / side, 1.0, kMostZoom), kLargeCell / side,
                         runCell / std::max(tile.view.width, 1.0)});
  spot.cellWidth = std::ceil(tile.view.width * spot.scale) + kGap;
  spot.cellHeight = std::ceil(tile.view.height * spot.scale) + kGap;
  spot.columns = std::min(tile.cells, static_cast<std::size_t>(usable / spot.cellWidth));
  const std::size_t rows = (tile.cells + spot.columns - 1) / spot.columns;
  spot.width = std::max(static_cast<double>(spot.columns) * spot.cellWidth,
                        static_cast<double>(tile.label.size()) * kLetterWidth + kGap);
  spot.height = kLabelHeight + static_cast<double>(rows) * spot.cellHeight;
  return spot;
}

void drawTile(cairo_t* cr, const Tile& tile, const Spot& spot) {
  cairo_set_source_rgb(cr, 1, 0.95, 0.84);
  cairo_move_to(cr, spot.x, spot.y + kFontSize);
  cairo_show_text(cr, tile.label.c_str());
  // Drops the current point that the text leaves behind, so that no later path starts from it.
  cairo_new_path(cr);
  for (std::size_t cell = 0; cell < tile.cells; ++cell) {
    const std::size_t row = cell / spot.columns;
    cairo_save(cr);
    cairo_translate(cr, spot.x + static_cast<double>(cell % spot.columns) * spot.cellWidth,
                    spot.y + kLabelHeight + static_cast<double>(row) * spot.cellHeight);
    cairo_rectangle(cr, 0, 0, spot.cellWidth - kGap, spot.cellHeight - kGap);
    cairo_set_source_rgb(cr, 0.47, 0.40, 0.66);
    cairo_fill(cr);
    // From here on the callback draws in picture units, with the corner of the view on the corner
    // of the cell.
    cairo_scale(cr, spot.scale, spot.scale);
    cairo_translate(cr, -tile.view.x, -tile.view.y);
    tile.draw(cr, cell);
    cairo_restore(cr);
  }
}

// Strokes the current path as a thin line that shows on any picture.
void strokeGuide(cairo_t* cr) {
  cairo_save(cr);
  // Cairo has already fixed the path in device pixels, so this changes the pen and not the path.
  // The dark line is 3 pixels wide at any zoom, with the bright one on top.
  cairo_identity_matrix(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 0.3, 1, 0.4);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void writeBoard(const std::vector<Tile>& tiles, const fs::path& png) {
  std::vector<Spot> spots;
  double x = kGap, y = kGap, right = kGap, bottom = kGap;
  for (const Tile& tile : tiles) {
    Spot& spot = spots.emplace_back(measure(tile));
    // A new row starts below the lowest tile so far, so rows of unequal height do not overlap.
    if (x + spot.width > kBoardWidth) {
      x = kGap;
      y = bottom;
    }
    spot.x = x;
    spot.y = y;
    x += spot.width;
    right = std::max(right, x);
    bottom = std::max(bottom, y + spot.height);
  }

  Image board(static_cast<int>(right), static_cast<int>(bottom));
  const Context cr = board.context();
  cairo_set_source_rgb(cr.get(), 0.36, 0.29, 0.55);
  cairo_paint(cr.get());
  cairo_set_font_size(cr.get(), kFontSize);
  for (std::size_t i = 0; i < tiles.size(); ++i) drawTile(cr.get(), tiles[i], spots[i]);
  // A cairo context keeps its first error and ignores later drawing, so one check at the end
  // covers all tiles.
  if (const cairo_status_t status = cairo_status(cr.get()); status != CAIRO_STATUS_SUCCESS) {
    fail("{}: {}", png.string(), cairo_status_to_string(status));
  }
  // A bare file name has no parent, and there is no folder to create for it.
  if (png.has_parent_path()) fs::create_directories(png.parent_path());
  if (stbi_write_png(png.c_str(), board.width, board.height, 4, board.rgba().data(), 0) == 0) {
    fail("{}: cannot be written", png.string());
  }
}

void paintFrame(cairo_t* cr, const Frame& frame, double alpha) {
  if (frame.area.empty()) return;
  cairo_save(cr);
  cairo_translate(cr, frame.area.x, frame.area.y);
  // Fits the image's pixels to its area in picture units: 200 pixels over an area 100 wide are
  // drawn at half size.
  cairo_scale(cr, frame.area.width / frame.image.width, frame.area.height / frame.image.height);
  cairo_set_source_surface(cr, frame.image.surface().get(), 0, 0);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void markPoint(cairo_t* cr, Vec2 point) {
  constexpr double kArm = 5;
  auto [x, y] = point;
  // Converted before the matrix is reset, so the arms are 5 pixels long whatever the zoom.
  cairo_user_to_device(cr, &x, &y);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_move_to(cr, x - kArm, y);
  cairo_line_to(cr, x + kArm, y);
  cairo_move_to(cr, x, y - kArm);
  cairo_line_to(cr, x, y + kArm);
  strokeGuide(cr);
  cairo_restore(cr);
}

void outline(cairo_t* cr, const Shape& shape) {
  for (const Circle& circle : shape.circles()) {
    // Without a new sub-path, cairo would join each circle to the previous one with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, circle.centre.x, circle.centre.y, circle.radius, 0, 2 * kPi);
  }
  for (const std::vector<Vec2>& polygon : shape.polygons()) {
    cairo_new_sub_path(cr);
    for (const Vec2 corner : polygon) cairo_line_to(cr, corner.x, corner.y);
    cairo_close_path(cr);
  }
  strokeGuide(cr);
}

}  // namespace zorvi::bake
