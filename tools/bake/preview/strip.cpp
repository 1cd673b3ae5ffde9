/*
 * Draws a skeleton's animations as rows of poses. The sheets supply blank sprites, which are
 * enough to parse the skeletons and pose them; only then are the pictures that some pose shows
 * rendered, which spares the rest. Poses and pictures are kept until the board is written, because
 * the tiles refer to them.
 */
#include "preview/strip.h"

#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "art/blank_sprite.h"
#include "art/render.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "preview/board.h"

namespace zorvi::bake {
namespace {

// A piece squeezed below this share of its area is not drawn; cairo refuses to.
constexpr double kSmallestArea = 1e-4;

using Pictures = std::map<std::string, Picture>;

// Each pose is a full copy of the skeleton, stopped at its moment.
struct Row {
  std::string label;
  std::vector<Skeleton> poses;
};

// Lets the strip go on when a sheet or a skeleton file is broken, since the wanted skeleton may
// not need it. Other kinds of exception still end the run.
void tryTo(const std::function<void()>& read) {
  try {
    read();
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "passing over {}\n", error.what());
  }
}

Sprite findSkeleton(const StripOptions& options, const std::deque<Sheet>& sheets) {
  ByName<Sprite> blanks;
  for (const Sheet& sheet : sheets) {
    for (const PictureSource& source : sheet.pictures()) blanks[source.name] = blankSprite(source);
  }
  Sprite found;
  for (const fs::path& file : findFiles(options.assets / "skeletons", ".skel")) {
    tryTo([&] {
      const auto picture = [&](std::string_view name) { return blanks[std::string(name)]; };
      for (const Sprite& sprite : parseSkeletons(readFile(file), file.string(), picture)) {
        // The search does not stop at a match, so if the name occurs twice, the last one read is
        // shown.
        if (sprite->name == options.skeleton) found = sprite;
      }
    });
  }
  if (!found) fail("there is no skeleton {}", options.skeleton);
  return found;
}

std::vector<Row> poseRows(const Sprite& sprite, const StripOptions& options) {
  Skeleton skeleton(sprite);
  // Skin and attachments are set before any animation plays, so that the copies made below carry
  // them.
  skeleton.setSkin(options.skin);
  for (const std::string& setting : options.attachments) {
    // Split at the first equals sign: hat=a=b gives the slot hat the attachment a=b.
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos) fail("--set {}: expected slot=attachment", setting);
    skeleton.setAttachment(setting.substr(0, equals), setting.substr(equals + 1));
  }

  std::vector<std::string> names = split(options.animations, ',');
  if (options.animations == "all") {
    const NamedList<Animation>& animations = sprite->skeleton->animations;
    names.clear();
    for (int i = 0; i < animations.size(); ++i) names.push_back(animations.name(i));
  }
  // Reached, for example, by asking for all animations of a skeleton that has none.
  if (names.empty()) return {{"set-up pose", {skeleton}}};

  std::vector<Row> rows;
  for (const std::string& name : names) {
    skeleton.play(name);
    // An animation of 30 frames in 8 poses gives a step of 3.75, with poses from 0 to 26.25. The
    // end itself is left out.
    const double step = static_cast<double>(skeleton.frameCount()) / options.frames;
    Row& row = rows.emplace_back();
    row.label = fmt::format("{}: {} frames, a pose every {:.3g}", name, skeleton.frameCount(), step);
    for (int pose = 0; pose < options.frames; ++pose) {
      skeleton.setFrame(pose * step);
      row.poses.push_back(skeleton);
    }
  }
  return rows;
}

Pictures renderShown(const std::vector<Row>& rows, const std::deque<Sheet>& sheets) {
  // A set, because the same picture usually turns up in many poses.
  std::set<std::string> shown;
  for (const Row& row : rows) {
    for (const Skeleton& pose : row.poses) {
      for (const SkeletonPiece& piece : pose.pieces()) shown.insert(piece.picture->name);
    }
  }
  Pictures pictures;
  for (const Sheet& sheet : sheets) {
    for (Picture& picture :
         renderPictures(sheet, [&](const std::string& name) { return shown.contains(name); })) {
      pictures[picture.name] = std::move(picture);
    }
  }
  return pictures;
}

// What all the poses of a row cover, with the origin.
Area extentOf(const Row& row, const Pictures& pictures) {
  // Starts from the origin, so that this is in view even if no piece covers it. One area serves
  // the whole row, so movement from pose to pose shows as movement between cells.
  Shape covered(Vec2{});
  for (const Skeleton& pose : row.poses) {
    for (const SkeletonPiece& piece : pose.pieces()) {
      const Area& box = pictures.at(piece.picture->name).box;
      covered.add(Rect::sized(box.x, box.y, box.width, box.height), piece.mapping);
    }
  }
  const Rect& bounds = covered.bounds();
  return {bounds.left, bounds.top, bounds.width(), bounds.height()};
}

// Works on its own copy, since the rendered picture is shared by other poses that may have another
// tint.
Frame tinted(Frame frame, Colour tint) {
  if (tint == kWhite) return frame;
  for (std::uint32_t& pixel : frame.image.pixels) {
    const Colour colour = Colour::hex(static_cast<int>(pixel & 0xffffff)) * tint;
    // The top byte, which holds the alpha, is carried over unchanged.
    pixel =
        (pixel & 0xff000000) | static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
  }
  return frame;
}

void paintPose(cairo_t* cr, const Skeleton& pose, const Pictures& pictures) {
  for (const SkeletonPiece& piece : pose.pieces()) {
    const auto& [xAxis, yAxis, origin] = piece.mapping;
    // The determinant tells how much the mapping scales areas: axes of (0.01, 0) and (0, 0.005)
    // give 0.00005, which is skipped. A matrix that cannot be inverted would put the context into
    // an error state and make writeBoard fail for the whole board.
    if (std::abs(xAxis.x * yAxis.y - xAxis.y * yAxis.x) < kSmallestArea) continue;
    // Cairo lists the matrix column by column: the x axis, the y axis, then the shift.
    const cairo_matrix_t matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    cairo_save(cr);
    cairo_transform(cr, &matrix);
    // Holds for this piece alone; the restore below brings back normal painting.
    if (piece.additive) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    paintFrame(cr, tinted(pictures.at(piece.picture->name).frames[piece.frame], piece.tint), piece.alpha);
    cairo_restore(cr);
  }
}

void markSkeleton(cairo_t* cr, const Skeleton& pose, const SkeletonData& data) {
  outline(cr, pose.shape());
  for (int bone = 0; bone < data.bones.size(); ++bone)
    markPoint(cr, pose.bone(data.bones.name(bone)).position);
}

}  // namespace

void writeStrip(const StripOptions& options) {
  const Definitions shared = loadSharedDefinitions(options.assets / "art");
  std::deque<Sheet> sheets;
  // A sheet that cannot be read is left out, and its pictures are then unknown to the skeletons.
  // An error in the shared definitions, loaded above, is not caught here.
  for (const fs::path& file : findSheets(options.assets / "art"))
    tryTo([&] { sheets.emplace_back(file, shared); });
  const Sprite sprite = findSkeleton(options, sheets);
  const std::vector<Row> rows = poseRows(sprite, options);
  const Pictures pictures = renderShown(rows, sheets);

  std::vector<Tile> tiles;
  tiles.reserve(rows.size());
  for (const Row& row : rows) {
    // Captures by reference, which works because the rows, the pictures and the sprite all outlive
    // the call to writeBoard.
    tiles.push_back(
        {row.label, extentOf(row, pictures), row.poses.size(), [&](cairo_t* cr, std::size_t pose) {
           paintPose(cr, row.poses[pose], pictures);
           if (options.shapes) markSkeleton(cr, row.poses[pose], *sprite->skeleton);
         }});
  }
  writeBoard(tiles, options.png);
}

}  // namespace zorvi::bake
