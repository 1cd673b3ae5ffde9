// The shop's tree of categories, and the picture of each thing in it.
#pragma once

#include <vector>

#include "home/shop/goods.h"
#include "platform/game.h"

namespace zorvi {

// The root, which lists the four first categories.
inline constexpr GoodsId kTopLevel = -11;

// What a category lists, in order. Empty for a thing on sale.
std::vector<GoodsId> childrenOf(GoodsId id);

// Draws a thing on sale into `frame`, or for a category a few of the things in it.
void drawGoodsPicture(Game& game, const Canvas& canvas, GoodsId id, const Rect& frame);

}  // namespace zorvi
