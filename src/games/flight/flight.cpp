/*
 * Describes the flight game's menu as one table of kind, room and picture names, and registers the
 * game's content. addFlight first adds the three scenery kinds of the menu, then hands the table
 * to the shared menu code, and last adds the run with its own room.
 */
#include "games/flight/flight.h"

#include "games/flight/record.h"
#include "games/flight/run.h"
#include "games/frame/menu.h"

namespace zorvi {
namespace flight {
namespace {

const MenuForm kMenu{
    .room = "roomj9_menu",
    .playRoom = "roomj9_juego",
    .controller = "obj9_creadormenu",
    .hint = "obj9_texto",
    .upperTab = "obj9_botonfondo",
    .lowerTab = "obj9_botonfondo2",
    .play = "obj9_botonplay",
    .house = "obj9_botonhouse",
    .hintRow = TextRow::flightHint,
    .hintAt = {427, 428},  // room for two lines
    .playClick = Click::never,
    .scenery = {{"obj9_fondomenu", 0, 0, 100},
                {"obj9_interfazescoba", 427, 240, -4},
                {"obj9_titulo", 427, 62, -2}},
    .record = &kRecord,
    .shop = {.button = "obj9_botonescoba",
             .bubble = "obj9_burbujas",
             .exclamation = "obj9_exclamacion",
             .backdrop = "obj9_botonfondotarea2",
             .close = "obj9_x4",
             .card = "obj9_fondoescoba2",
             .buy = "obj9_botonchicoescoba2",
             .window = "obj9_ventana",
             .item = "obj9_escoba2",
             .shine = "obj9_brillo2",
             .arrow = "obj9_flechaescobas1",
             .strip = "obj9_surface",
             .buttonPicture = "spr_j9_botonescoba",
             .buyPicture = "spr_j8_botonchicoescoba",
             .items = broomCards(),
             .itemY = -14},
};

}  // namespace
}  // namespace flight

void addFlight(Content& content) {
  // These names must match the scenery rows of kMenu, so a new row there needs its kind here.
  content.addKinds({
      {"obj9_fondomenu", "", "spr_j9_fondomenu"},
      {"obj9_interfazescoba", "", "spr_j9_interfazescoba"},
      {"obj9_titulo", "", "spr_j9_titulo", behaviour<SlidingPiece>(SlideFrom{.y = -200}), Space::overlay},
  });
  // The form lives as long as the program, so it is still there if the menu code keeps a reference
  // to it.
  addRunMenu(content, flight::kMenu);
  flight::addRun(content);
}

}  // namespace zorvi
