/*
 * Describes the station's menu room as data for the shared run menu, and adds the podium that
 * shows trophies for the best score. boardForm and shopForm name the kinds, pictures and positions
 * of the mission board and the broom shop; addMenu joins them with the scenery and the record
 * form, then hands the whole to addRunMenu. The kinds of the scenery and the trophies are added
 * here as well.
 */
#include "games/station/menu.h"

#include "core/swaying_scenery.h"
#include "games/frame/broom.h"
#include "games/frame/menu.h"
#include "games/frame/pieces.h"
#include "games/station/missions.h"

namespace zorvi::station {
namespace {

struct Trophy {
  Vec2 at;
  int best;  // that lights it
};

// Lowest score first, in rows of four, three and two from the bottom up. The place in this table
// is also the trophy's sprite frame, so moving a row changes its picture.
constexpr std::array<Trophy, 9> kTrophies{{
    {{320, 330}, 10},
    {{370, 330}, 20},
    {{429, 330}, 30},
    {{470, 330}, 50},
    {{345, 267}, 70},
    {{395, 267}, 90},
    {{444, 267}, 150},
    {{370, 204}, 250},
    {{420, 204}, 500},
}};
constexpr double kUnlitAlpha = 0.15;

// Holds the trophies, lit by the best score as it stands when the menu opens.
class obj3_podio : public Instance {
 public:
  void create() override {
    const int best = menuOf(*this).record().best();
    for (int number = 0; const Trophy& row : kTrophies) {
      // One less in depth puts the trophy in front of the podium.
      Instance& trophy = spawn("obj3_trofeo", row.at.x, row.at.y, depth - 1);
      trophy.holdFrame(number++);
      // A score equal to the mark is enough: a best of 60 lights the first four trophies, up to
      // the mark of 50, and leaves the other five faint.
      trophy.alpha = best >= row.best ? 1 : kUnlitAlpha;
    }
  }
};

BoardForm boardForm() {
  return {
      .button = "obj3_botontarea",
      .exclamation = "obj3_exclamacion",
      .backdrop = "obj3_fondogrande",
      .close = "obj3_x",
      .slot = "obj3_botonfondogrande",
      .icon = "obj3_tapamision",
      .iconMark = "obj3_rebote",
      .gauge = "obj3_cargandogif",
      .jar = "obj3_frascoahorro",
      .column = "obj3_fondoescoba",
      .pile = "obj3_montonmonedas",
      .shine = "obj3_brillo",
      .prize = "obj3_botonescoba2",
      .checkPicture = "spr_j3_gifcheck",
      .prizePicture = "spr_j3_botonescoba2",
      .iconMarkPicture = "spr_j3_marcarebote",
      .exclamationOffset = -16,
      .slotX = 292,
      .prizeY = 370,
      .iconOffset = {-130, 25},
      .jarOffset = {-40, 10},
      .iconScale = 1,
      .jarScale = 0.7,
      .coinX = 40,
      .gaugeClick = Click::never,
      .prizeClick = Click::onAction,
  };
}

ShopForm shopForm() {
  return {
      .button = "obj3_botonescoba",
      .bubble = "obj3_burbujas",
      .backdrop = "obj3_fondogrande2",
      .close = "obj3_x",
      .card = "obj3_cuadroescobas",
      .buy = "obj3_botonescoba3",
      .window = "obj3_ventana",
      .item = "obj3_escobas",
      .shine = "obj3_brillo2",
      .arrow = "obj3_flechaescobas",
      .strip = "obj3_surface",
      .buttonPicture = "spr_j3_iconoescoba",
      .buyPicture = "spr_j3_botonescoba2",
      .labelPicture = "spr_j3_rebote",
      .items = broomCards(),
      .buttonFrom = 954,
      .buttonTap = kBoxTap,
      .bubbleEvery = 8,
      .leastDrift = 2,
      .mostDrift = 4,
      .itemY = -16,
      .shineAlpha = 0.5,
  };
}

}  // namespace

void addMenu(Content& content) {
  // Static, so the form outlives this call. Its record form is the one that the rider opens too,
  // so the menu and the run work on the same file and keys.
  static const MenuForm form{
      .room = "roomj3_menu",
      .playRoom = "roomj3_juego",
      .controller = "obj3_creadormenu",
      .hint = "obj3_texto",
      .upperTab = "obj3_botonfondo1",
      .lowerTab = "obj3_botonfondo2",
      .play = "obj3_botonplay",
      .house = "obj3_botonhouse",
      .hintRow = TextRow::stationHint,
      .hintAt = {427, 435},
      .scenery = {{"obj3_fondomenu", 0, 0, 100},
                  {"obj3_luztrenmenu", 600, 260, -1},
                  {"obj3_plataforma", 427, 100, -1},
                  {"obj3_podio", 420, 420, -1}},
      .record = &recordForm(),
      .board = boardForm(),
      .shop = shopForm(),
  };
  // These names match the scenery list above and the podium's spawn, so a kind renamed here has to
  // be renamed there too.
  content.addKinds({
      {"obj3_fondomenu", "", "spr_j3_fondomenu"},
      {"obj3_luztrenmenu", "", "spr_j3_luztrenmenu", behaviour<SwayingScenery>()},
      {"obj3_plataforma", "", "spr_j3_plataforma"},
      {"obj3_podio", "", "spr_j3_podio", behaviour<obj3_podio>()},
      {"obj3_trofeo", "", "spr_j3_trofeo"},
  });
  addRunMenu(content, form);
}

}  // namespace zorvi::station
