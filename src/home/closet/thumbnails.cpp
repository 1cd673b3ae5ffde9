/*
 * Draws pictures of clothing and keeps them in the cells of one render target. An owner calls
 * prepare() in each frame it is in view and draw() to show the result. A cell belongs to the last
 * instance it was painted for, and one that lost its cell draws nothing until it is painted again.
 */
#include "home/closet/thumbnails.h"

#include "home/pet/item_picture.h"
#include "home/pet/pet_drawer.h"

namespace zorvi {
namespace {

constexpr int kPaintedPerFrame = 2;
// Kept clear around every picture, so that filtering takes nothing from its neighbours.
constexpr int kMargin = 4;

constexpr double kPoseFrame = 30;
// What the pet takes up at scale 1, in any costume.
constexpr Rect kPetExtent{-250, -510, 250, 10};

// What the plush dummy takes up at scale 1, and where on it clothes and necklaces lie.
constexpr Rect kDummyExtent{-47, -38, 47, 38};
constexpr Rect kClothesOnDummy{-46, -9, 46, 37}, kNecklaceOnDummy{-43, -8, 43, 32};

// The look at which a thing of this extent fills a frame.
Look fitting(const Rect& extent, const Rect& frame) {
  // The tighter side decides: the 94 by 76 dummy in a 64 by 64 frame gets 64 / 94 = 0.68, not 64 /
  // 76.
  const double scale = std::min(frame.width() / extent.width(), frame.height() / extent.height());
  // An extent need not be centred on its origin: the pet's centre lies 250 above it, so its origin
  // goes below the frame's middle.
  const Vec2 origin = frame.centre() - extent.centre() * scale;
  return {.x = origin.x, .y = origin.y, .scale = scale};
}

void drawOnPet(Game& game, const Canvas& canvas, const Outfit& outfit, const Rect& frame) {
  Skeleton pet = stillPet(game.assets(), kPoseFrame);
  PetDrawer drawer;
  drawer.outfit = outfit;
  drawer.dress(game, pet);
  canvas.draw(pet, fitting(kPetExtent, frame));
}

void drawOnDummy(Game& game, const Canvas& canvas, const Outfit& outfit, const Rect& frame,
                 const Rect& place) {
  const Look dummy = fitting(kDummyExtent, frame);
  // The places are in the dummy's own units, so both corner and size must take its scale.
  const Vec2 corner = dummy.mapping()({place.left, place.top});
  canvas.draw("spr_busto", dummy);
  drawItem(canvas, game.assets(), outfit,
           Rect::sized(corner.x, corner.y, place.width() * dummy.scale, place.height() * dummy.scale));
}

}  // namespace

void drawClothing(Game& game, const Canvas& canvas, const ClothingItem& item, const Rect& frame) {
  const Outfit outfit = outfitOf(item);
  switch (item.tipo) {
    case Tipo::cuerpo:
    case Tipo::ropaT:
      return drawOnPet(game, canvas, outfit, frame);
    case Tipo::ropaH:
    case Tipo::ropaM:
      return drawOnDummy(game, canvas, outfit, frame, kClothesOnDummy);
    case Tipo::collares:
      return drawOnDummy(game, canvas, outfit, frame, kNecklaceOnDummy);
    default:
      return drawItem(canvas, game.assets(), outfit, frame);
  }
}

Thumbnails::Thumbnails(Game& game, Size grid, Size picture, double density) {
  const double width = picture.width + 2 * kMargin, height = picture.height + 2 * kMargin;
  target_ = game.makeTarget(grid.width * width, grid.height * height, density);
  // Row by row, so a cell's index is row * grid.width + column, as the rails count them.
  for (int row = 0; row < grid.height; ++row) {
    for (int column = 0; column < grid.width; ++column) {
      const Rect area = Rect::sized(column * width, row * height, width, height);
      cells_.push_back({area, target_.region(area, {width / 2, height / 2})});
    }
  }
}

void Thumbnails::prepare(int cell, Instance& owner, const Paint& paint) {
  Game& game = owner.game();
  // The first request of a new frame resets the count.
  if (std::exchange(paintingFrame_, game.frame()) != game.frame()) painted_ = 0;
  Cell& taken = cells_.at(cell);
  // A refused request leaves the old owner and picture in place.
  if (taken.owner.get() == &owner || painted_ == kPaintedPerFrame) return;
  ++painted_;
  taken.owner = owner;

  const Rect& area = taken.area;
  const Canvas canvas = game.canvasFor(target_).clipped(area);
  // Replacing writes clear pixels over the old picture; ordinary blending at alpha 0 would leave
  // it showing.
  canvas.blended(Blend::replace).rectangle(area, kBlack, 0);
  paint(canvas, {area.left + kMargin, area.top + kMargin, area.right - kMargin, area.bottom - kMargin});
}

void Thumbnails::draw(const Canvas& canvas, int cell, const Instance& owner, const Look& look) const {
  if (holds(cell, owner)) canvas.draw(cells_.at(cell).picture, look);
}

}  // namespace zorvi
