/*
 * Registers the candy game with the program's content. The kinds of the board and its powers go in
 * first, then those of the scenery, then the level frame with this game's form, and last the room
 * where stages are played. The tables tie each kind's name to its parent, its sprite and the class
 * that gives it behaviour, and the room places kinds by those same names.
 */
#include "games/candy/candy.h"

#include "games/candy/combinations.h"
#include "games/candy/controller.h"
#include "games/candy/effects.h"
#include "games/candy/form.h"
#include "games/candy/scenery.h"

namespace zorvi {
namespace candy {
namespace {

// clang-format off
constexpr std::array<Vec2, 12> kSmokePuffs{{
    {200, 640}, {70, 700},  {350, 690}, {240, 770}, {440, 790}, {30, 830},
    {140, 860}, {340, 880}, {230, 950}, {60, 980},  {430, 970}, {280, 1050},
}};
// clang-format on

void addBoardKinds(Content& content) {
  // The controller holds the candies still while an obj6_Poderes exists. A new power needs that
  // parent to stop the board while it works; effects that should not stop it, such as
  // obj6_efectoNumero, stand without it.
  content.addKinds({
      {"obj6_control_dulces", "", "", behaviour<obj6_control_dulces>()},
      {"obj6_cuadrado", "", "spr_j6_cuadrado", behaviour<obj6_cuadrado>()},
      {"obj6_cuadradoCreador", "obj6_cuadrado", "spr_j6_cuadradoCreador", behaviour<obj6_cuadradoCreador>()},
      {"obj6_dulce", "", "spr_j6_dulce", behaviour<obj6_dulce>()},
      {"obj6_gelatina", "", "spr_j6_gelatina"},

      {"obj6_Poderes"},
      {"obj6_PoderLineal", "obj6_Poderes", "spr_j6_PoderLineal", behaviour<obj6_PoderLineal>()},
      {"obj6_PoderBomba", "obj6_Poderes", "spr_j6_PoderBomba", behaviour<obj6_PoderBomba>()},
      {"obj6_PoderVortice", "obj6_Poderes", "spr_j6_PoderVortice", behaviour<obj6_PoderVortice>()},
      {"obj6_efectoLineaCruz", "obj6_Poderes", "spr_j6_efectoLineaCruz", behaviour<obj6_efectoLineaCruz>()},
      {"obj6_efectoBombaBomba", "obj6_Poderes", "spr_j6_efectoBombaBomba",
       behaviour<obj6_efectoBombaBomba>()},
      {"obj6_efectoVorticeVortice", "obj6_Poderes", "spr_j6_efectoVorticeVortice",
       behaviour<obj6_efectoVorticeVortice>()},

      {"obj6_efectoVortice", "", "spr_j6_efectoVortice", behaviour<obj6_efectoVortice>()},
      {"obj6_efectoDulces", "", "spr_j6_efectoDulces", behaviour<obj6_efectoDulces>()},
      {"obj6_efectoNumero", "", "", behaviour<obj6_efectoNumero>()},
      {"obj6_muerteDulce", "", "", behaviour<obj6_muerteDulce>()},
  });
}

void addSceneryKinds(Content& content) {
  content.addKinds({
      {"obj6_fondoMenu", "", "spr_j6_fondoMenu"},
      {"obj6_cocina", "", "spr_j6_cocina"},
      {"obj6_caldero", "", "spr_j6_caldero"},
      {"obj6_hervor", "", "spr_j6_hervor"},
      {"obj6_Sopa", "", "spr_j6_sopa", behaviour<obj6_Sopa>()},
      {"obj6_bruja", "", "spr_j6_bruja", behaviour<obj6_bruja>()},
      {"obj6_explosion", "", "spr_j6_explosion", behaviour<obj6_explosion>()},
      {"obj6_humo", "", "spr_j6_humo", behaviour<obj6_humo>()},
  });
}

Room playRoom() {
  // The room takes its name from the form that addCandy also hands to the level frame, so the two
  // cannot drift apart.
  Room room{levelForm().playRoom, witchAtCauldron({200, 748})};
  room.placements.push_back({"audio_juegos"});
  room.placements.push_back({"obj6_cocina", 0, 0, 100});
  // The controller needs no position here, as the board takes its origin from the stage's layout.
  room.placements.push_back({"obj6_control_dulces"});
  for (const Vec2 puff : kSmokePuffs) room.placements.push_back({"obj6_humo", puff.x, puff.y});
  return room;
}

}  // namespace
}  // namespace candy

void addCandy(Content& content) {
  candy::addBoardKinds(content);
  candy::addSceneryKinds(content);
  addLevelGame(content, candy::levelForm());
  content.addRoom(candy::playRoom());
}

}  // namespace zorvi
