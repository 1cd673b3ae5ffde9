// A player in the shop and the closet, acting by touches alone.
#pragma once

#include "home/closet/rail.h"
#include "home/shop/list.h"
#include "support/saves.h"

namespace zorvi {

// Long enough for the shop to open, and for a list to drop in or follow a drag.
inline constexpr int kShopSettles = 70;

inline std::vector<GoodsId> listed(Driver& game) {
  std::vector<GoodsId> ids;
  for (const auto& button : game.world().all<obj_compras>()) ids.push_back(button.miImagen);
  return ids;
}

inline obj_compras& listButton(Driver& game, GoodsId id) {
  auto* found =
      game.world().all<obj_compras>().find([&](const auto& button) { return button.miImagen == id; });
  if (!found) throw std::runtime_error("the list has no button " + std::to_string(id));
  return *found;
}

// Taps one list button after another, scrolling to those that lie below the window.
inline void choose(Driver& game, const std::vector<GoodsId>& ids) {
  for (const GoodsId id : ids) {
    game.step(kShopSettles);
    if (listButton(game, id).y > 700) {
      game.drag({240, 600}, {240, 350});
      game.step(kShopSettles);
    }
    game.tap(listButton(game, id));
  }
}

// Drags the closet until a rail stands well inside its window.
inline object65& reachRail(Driver& game, Tipo tipo) {
  object65& rail = *game.world().all<object65>().find([&](const auto& each) { return each.tipo == tipo; });
  for (int drags = 0; drags < 5 && (rail.y < 200 || rail.y > 700); ++drags) {
    game.drag({150, 430}, {150, rail.y < 200 ? 730. : 130.});
  }
  return rail;
}

// Taps the arrow on a rail's left (-1) or right (1).
inline void stepRail(Driver& game, const object65& rail, int side) {
  game.tap(Vec2{240. + side * 180, rail.y - 20});
}

// Steps a rail to an item, or with none to its take-off hanger, and taps the wear button.
inline void wearFromRail(Driver& game, Tipo tipo, const std::optional<ClothingItem>& item) {
  const object65& rail = reachRail(game, tipo);
  const auto found =
      std::ranges::find_if(rail.arrMisObjs, [&](const auto& hung) { return hung->owned == item; });
  ASSERT_NE(found, rail.arrMisObjs.end());
  const int steps = int(found - rail.arrMisObjs.begin()) - rail.miObj;
  for (int i = 0; i < std::abs(steps); ++i) stepRail(game, rail, steps < 0 ? -1 : 1);
  game.tap(Vec2{240, rail.y + 10});
}

// Enters the closet and waits for its arrows to slide in.
inline void openCloset(Driver& game) {
  game.enter("room_closet");
  game.step(90);
}

}  // namespace zorvi
