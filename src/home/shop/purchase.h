// Paying for things. The stored coins and level decide; a refused purchase writes and plays nothing.
#pragma once

#include "home/closet/clothing_item.h"
#include "home/shop/goods.h"

namespace zorvi {

class Game;

// Buys one food or potion. A soap is bought once, and is put to use whenever it is chosen.
void scr_comprarCosas(Game& game, const Goods& goods);
// Whether these are goods that are bought once, and have been.
bool scrLotiene(Game& game, const Goods& goods);

// Buys an item in its colours, unless the closet holds it already.
void buyClothing(Game& game, const ClothingItem& item, Cost cost);
bool ownsClothing(Game& game, const ClothingItem& item);

}  // namespace zorvi
