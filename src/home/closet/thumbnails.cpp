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
constexpr Rect kPetExtent{-270, -500, 270, 10};

}  // namespace

void drawClothing(Game& game, const Canvas& canvas, const ClothingItem& item, const Rect& frame) {
  if (item.tipo != Tipo::cuerpo && item.tipo != Tipo::ropaT) {
    return drawItem(canvas, game.assets(), outfitOf(item), frame);
  }
  Skeleton pet = stillPet(game.assets(), kPoseFrame);
  PetDrawer drawer;
  drawer.outfit = outfitOf(item);
  drawer.dress(game, pet);
  const double scale = std::min(frame.width() / kPetExtent.width(), frame.height() / kPetExtent.height());
  const Vec2 feet = frame.centre() - kPetExtent.centre() * scale;
  canvas.draw(pet, {.x = feet.x, .y = feet.y, .scale = scale});
}

Thumbnails::Thumbnails(Game& game, Size grid, Size picture, double density) {
  const double width = picture.width + 2 * kMargin, height = picture.height + 2 * kMargin;
  target_ = game.makeTarget(grid.width * width, grid.height * height, density);
  for (int row = 0; row < grid.height; ++row) {
    for (int column = 0; column < grid.width; ++column) {
      const Rect area = Rect::sized(column * width, row * height, width, height);
      cells_.push_back({area, target_.region(area, {width / 2, height / 2})});
    }
  }
}

void Thumbnails::prepare(int cell, Instance& owner, const Paint& paint) {
  Game& game = owner.game();
  if (std::exchange(paintingFrame_, game.frame()) != game.frame()) painted_ = 0;
  Cell& taken = cells_.at(cell);
  if (taken.owner.get() == &owner || painted_ == kPaintedPerFrame) return;
  ++painted_;
  taken.owner = owner;

  const Rect& area = taken.area;
  const Canvas canvas = game.canvasFor(target_).clipped(area);
  canvas.blended(Blend::replace).rectangle(area, kBlack, 0);
  paint(canvas, {area.left + kMargin, area.top + kMargin, area.right - kMargin, area.bottom - kMargin});
}

void Thumbnails::draw(const Canvas& canvas, int cell, const Instance& owner, const Look& look) const {
  if (cells_.at(cell).owner.get() == &owner) canvas.draw(cells_.at(cell).picture, look);
}

}  // namespace zorvi
