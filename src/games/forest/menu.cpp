/*
 * Builds the forest game's menu form, with a mission board and a cloud shop, and registers it. Two
 * helpers fill in the board and the shop, and addMenu joins them with the record and the scenery
 * before it hands the whole to the shared menu code.
 */
#include "games/forest/menu.h"

#include "core/swaying_scenery.h"
#include "games/forest/tables.h"
#include "games/frame/menu.h"
#include "games/frame/pieces.h"

namespace zorvi::forest {
namespace {

BoardForm boardForm() {
  return {
      .button = "obj0_botontarea",
      .exclamation = "obj0_exclamacion",
      .backdrop = "obj0_fondogrande",
      .close = "obj0_x",
      .slot = "obj0_botoncambiar",
      .icon = "obj0_trampa",
      .gauge = "obj0_cargandogif",
      .jar = "obj0_frascoahorro",
      .column = "obj0_fondoescoba",
      .pile = "obj0_montonmonedas",
      .shine = "obj0_brillo",
      .prize = "obj0_botonmisionesgif",
      .checkPicture = "spr_j0_gifcheck",
      .prizePicture = "spr_j0_botonparecidogif",
      .exclamationAhead = 10,  // it shows over its own open board as well
  };
}

ShopForm shopForm() {
  ShopForm form{
      .button = "obj0_botonescoba",
      .bubble = "obj0_burbujas",
      .backdrop = "obj0_fondogrande2",
      .close = "obj0_x2",
      .card = "obj0_fondoescoba2",
      .buy = "obj0_botonmisionesgif2",
      .window = "obj0_ventana",
      .item = "obj0_nubegrande",
      .arrow = "obj0_flechaescobas",
      .strip = "obj0_surface",
      .buttonPicture = "spr_j0_nubeboton",
      .buyPicture = "spr_j0_botonparecidogif",
  };
  // Items follow the order of kClouds, so an item's index is also its cloud's index. They share
  // their pictures and differ only in tint.
  for (const Cloud& cloud : kClouds)
    form.items.push_back({"spr_j0_nubegrande", cloud.tint, "spr_j0_nubecara"});
  return form;
}

}  // namespace

void addMenu(Content& content) {
  // Being static, the form is built on the first call and outlives it, so a reference kept by the
  // menu code stays good. It holds the address of what recordForm returns, so that must last as
  // long.
  static const MenuForm form{
      .room = "roomj0_menu",
      .playRoom = "roomj0_juego",
      .controller = "obj0_creadormenu",
      .hint = "obj0_texto",
      .upperTab = "obj0_botonfondo",
      .lowerTab = "obj0_botonfondo2",
      .play = "obj0_botonplay2",
      .house = "obj0_botonhouse2",
      .hintRow = TextRow::forestHint,
      .hintAt = {427, 405},
      .scenery = {{"obj0_fondo", 427, 240, 100, 1.1, 1.1}, {"obj0_forest", 427, 200, -4}},
      .record = &recordForm(),
      .board = boardForm(),
      .shop = shopForm(),
  };
  // Both names must match the scenery rows of the form above.
  content.addKinds({{"obj0_fondo", "", "spr_j0_fondo", behaviour<SwayingScenery>()},
                    {"obj0_forest", "", "spr_j0_forest", behaviour<SlidingPiece>(kDropIn)}});
  addRunMenu(content, form);
}

}  // namespace zorvi::forest
