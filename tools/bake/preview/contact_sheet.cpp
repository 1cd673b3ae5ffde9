/*
 * Renders the pictures of one sheet whose names match a pattern, and makes each a tile with one
 * cell per frame. The tiles refer to the rendered pictures, which must stay in place until the
 * board is written.
 */
#include "preview/contact_sheet.h"

#include <regex>

#include "art/render.h"
#include "preview/board.h"

namespace zorvi::bake {
namespace {

// The art folder that a sheet lies in, else that of the project in the current folder.
fs::path artFolderOf(const fs::path& svg) {
  // Climbs from the sheet towards the root, where no relative path is left, and stops at the
  // nearest folder called art.
  for (fs::path folder = fs::absolute(svg); folder.has_relative_path(); folder = folder.parent_path()) {
    if (folder.filename() == "art") return folder;
  }
  return "assets/art";
}

Tile tileOf(const Picture& picture, bool shapes) {
  const Area& box = picture.box;
  std::string label = fmt::format("{} {:.0f}x{:.0f}", picture.name, box.width, box.height);
  if (picture.frames.size() > 1) label += fmt::format(" ({})", picture.frames.size());
  // With shapes on, the view is widened to take in the origin, so that its cross can be seen even
  // when the box lies elsewhere.
  return {label, shapes ? box.joined(Area{}.grown(2)) : box, picture.frames.size(),
          [&picture, &box, shapes](cairo_t* cr, std::size_t frame) {
            paintFrame(cr, picture.frames[frame]);
            if (!shapes) return;
            // A picture without a shape has its box outlined instead.
            outline(cr, picture.shape.empty() ? Rect::sized(box.x, box.y, box.width, box.height)
                                              : Shape::parse(picture.shape));
            markPoint(cr, {});
          }};
}

}  // namespace

void writeContactSheet(const ContactSheetOptions& options) {
  const Definitions shared =
      loadSharedDefinitions(options.assets.empty() ? artFolderOf(options.svg) : options.assets / "art");
  const Sheet sheet(options.svg, shared);
  const std::regex only(options.only);
  const std::vector<Picture> pictures =
      renderPictures(sheet, [&](const std::string& name) { return std::regex_search(name, only); });
  if (pictures.empty()) fail("{}: there is no picture to show", options.svg.string());

  std::vector<Tile> tiles;
  double pixels = 0;
  for (const Picture& picture : pictures) {
    tiles.push_back(tileOf(picture, options.shapes));
    for (const Frame& frame : picture.frames) pixels += static_cast<double>(frame.image.pixels.size());
  }
  writeBoard(tiles, options.png);
  // Four bytes a pixel: a single frame of 500x500 counts as 1.0 MB.
  fmt::print("{} pictures, {:.1f} MB of texture\n", pictures.size(), pixels * 4 / 1e6);
}

}  // namespace zorvi::bake
