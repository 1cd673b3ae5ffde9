/*
 * Turns a choice in the shop into a change of the saves. Both purchases first reread the map that
 * tells what is owned, then let pay take the coins, and add the thing only if pay says that it
 * did. Ownership is thus settled before any coin is spent.
 */
#include "home/shop/purchase.h"

#include "core/coins.h"
#include "core/inicial.h"

namespace zorvi {
namespace {

SaveMap stockOf(GoodsKind kind) {
  return kind == GoodsKind::food     ? SaveMap::refri
         : kind == GoodsKind::potion ? SaveMap::pociones
                                     : SaveMap::jabones;
}

// Takes the price of a thing that is not owned yet, and says whether it did. Either way the coin counter
// rolls to what is stored.
bool pay(Game& game, Cost cost, bool owned) {
  SaveMaps& saves = inicial(game).saves;
  saves.reread(SaveMap::save);
  // The order matters: an owned thing stops the expression before spend is reached, so it is not
  // charged twice.
  const bool paid = !owned && saves.spend(cost.price, cost.level);
  if (paid) game.audio().play("sound_comprar");
  rollCoinCounter(game);
  return paid;
}

}  // namespace

void scr_comprarCosas(Game& game, const Goods& goods) {
  SaveMaps& saves = inicial(game).saves;
  const SaveMap stock = stockOf(goods.kind);
  // A first check on the values in hand; pay rereads the save and has spend decide again on price
  // and level.
  if (saves.nivel() >= goods.cost.level && saves.monedas() >= goods.cost.price) {
    saves.reread(stock);
    if (pay(game, goods.cost, scrLotiene(game, goods))) saves.addToStock(stock, goods.key, 1);
  }
  // Reached whether or not anything was paid, so a soap just bought and one owned before are both
  // put to use. Food and potions never pass this test.
  if (scrLotiene(game, goods)) saves.setJabonActual(goods.key);
}

bool scrLotiene(Game& game, const Goods& goods) {
  return goods.kind == GoodsKind::soap && inicial(game).saves.count(SaveMap::jabones, goods.key) > 0;
}

void buyClothing(Game& game, const ClothingItem& item, Cost cost) {
  obj_Inicial& player = inicial(game);
  player.saves.reread(SaveMap::closet);
  if (!pay(game, cost, ownsClothing(game, item))) return;
  player.config.setNuevaRopa(true);
  player.saves.update(SaveMap::closet,
                      [&](DataMap& closet) { closet.set(closetKey(item), closetRecord(item).serialise()); });
}

bool ownsClothing(Game& game, const ClothingItem& item) {
  return inicial(game).saves.map(SaveMap::closet).has(closetKey(item));
}

}  // namespace zorvi
