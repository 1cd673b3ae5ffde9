// Small pictures of wares and owned items, for the shop's list and the closet's rails.
#pragma once

#include <functional>
#include <vector>

#include "home/closet/clothing_item.h"
#include "platform/game.h"

namespace zorvi {

// Draws an item in the middle of `frame`, as large as fits: alone, on a dummy or on the pet.
void drawClothing(Game& game, const Canvas& canvas, const ClothingItem& item, const Rect& frame);

// A grid of thumbnails on one render target, so that all of them draw in one batch. An instance that comes
// into view takes a cell over. Only a few are painted in a frame, however many are asked for.
class Thumbnails {
 public:
  using Paint = std::function<void(const Canvas&, const Rect& frame)>;

  Thumbnails(Game& game, Size grid, Size picture, double density);

  // Paints a cell for its new owner, unless this frame has painted enough: ask again in the next.
  void prepare(int cell, Instance& owner, const Paint& paint);
  bool holds(int cell, const Instance& owner) const { return cells_.at(cell).owner.get() == &owner; }
  // Draws nothing until the cell has been painted for this owner.
  void draw(const Canvas& canvas, int cell, const Instance& owner, const Look& look) const;

 private:
  struct Cell {
    Rect area;
    Sprite picture;
    Handle<> owner;
  };

  RenderTarget target_;
  std::vector<Cell> cells_;
  long paintingFrame_ = -1;
  int painted_ = 0;
};

}  // namespace zorvi
