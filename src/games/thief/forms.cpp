/*
 * Fills in the tables that adapt the shared run-game frame to the thief game: kinds, pictures,
 * positions, missions and record keys. The menu's form gathers the board, the shop and a pointer
 * to the record's form, while the ending has a form of its own. Three record forms differ only in
 * the missions a new record starts with. Each form is built on the first call of its function and
 * then kept, so the references handed out stay valid for the rest of the program.
 */
#include "games/thief/forms.h"

#include "games/thief/street_thief.h"

namespace zorvi::thief {
namespace {

// Both ends count: the mission table has 18 rows, numbered 0 to 17.
constexpr KindRange kAnyMission{0, 17};

// The backpacks' pictures, whose names are also their keys in the record.
std::vector<std::string> backpackNames() {
  // Cards are numbered from 1, so the first name is spr_j8_mochila1_V. The shop's items and the
  // record's gear keys both come from this list, which keeps a card and its key at the same place.
  // A change to the pattern changes the key as well as the picture.
  std::vector<std::string> names;
  for (int card = 1; card <= kGearCount; ++card)
    names.push_back("spr_j8_mochila" + std::to_string(card) + "_V");
  return names;
}

// Designated initialisers must follow the order in which BoardForm declares its fields, and a
// field left out takes its default. The same goes for the other forms here.
BoardForm boardForm() {
  return {.button = "obj8_botontarea2",
          .exclamation = "obj8_exclamacion",
          .backdrop = "obj8_botonfondotarea",
          .close = "obj8_x2",
          .slot = "obj8_botonlargo",
          .icon = "obj8_imagenmision",
          .gauge = "obj8_cargandogif",
          .jar = "obj8_frasco",
          .column = "obj8_fondoescoba",
          .pile = "obj8_montonmonedas",
          .shine = "obj8_brillomonedas",
          .prize = "obj8_botonchicoescoba",
          .checkPicture = "spr_j8_gifcheck",
          .prizePicture = "spr_j8_botonchicoescoba",
          .buttonFrom = 1000,
          .exclamationOffset = 0,
          .slotX = 292,
          .prizeY = 370,
          .iconOffset = {-140, 0},
          .rewardX = -15,
          .coinX = 30};
}

ShopForm shopForm() {
  ShopForm shop{.button = "obj8_botonescoba2",
                .bubble = "obj8_burbujas",
                .backdrop = "obj8_botonfondotarea2",
                .close = "obj8_x4",
                .card = "obj8_fondoescoba2",
                .buy = "obj8_botonchicoescoba2",
                .window = "obj8_ventana",
                .item = "obj8_mochilas",
                .shine = "obj8_brillo2",
                .arrow = "obj8_flechaescobas1",
                .strip = "obj8_surface",
                .buttonPicture = "spr_j8_mochilatienda",
                .buyPicture = "spr_j8_botonchicoescoba",
                .buttonX = 769,
                .itemScale = 0.8,
                .windowScale = 1.7,
                .windowAlpha = 0.1};
  // Added after the rest because the number of items follows kGearCount.
  for (const std::string& name : backpackNames()) shop.items.push_back({name});
  return shop;
}

// The three record forms share all but firstKinds, so whichever of them is used names the same
// file, keys and missions. The ranges in firstKinds point into the mission list by position:
// inserting or reordering a row changes what every later number means. Several people appear
// twice, once with a total to reach over time and once with a smaller number for a best run, so a
// picture or name alone does not identify a mission.
RecordForm makeRecordForm(std::array<KindRange, kMissionSlots> firstKinds) {
  return {.file = "Misionesquendal.txt",
          .section = "cantidadmagos",
          .key = "ds_magosymagas",
          .selectedKey = "mochilaseleccionada",
          .gearKeys = backpackNames(),
          .missions = {{"spr_j8_Brundo", "Brundo", Counted::total, 25},
                       {"spr_j8_M_amarillo", "mujer_amarillo", Counted::total, 30},
                       {"spr_j8_M_cafe", "mujer_cafe", Counted::total, 20},
                       {"spr_j8_M_negro", "mujer_negro", Counted::total, 25},
                       {"spr_j8_M_rojo", "mujer_rojo", Counted::total, 30},
                       {"spr_j8_M_amarillo", "mujer_amarillo", Counted::bestRun, 7},
                       {"spr_j8_M_cafe", "mujer_cafe", Counted::bestRun, 7},
                       {"spr_j8_M_negro", "mujer_negro", Counted::bestRun, 7},
                       {"spr_j8_M_rojo", "mujer_rojo", Counted::bestRun, 7},
                       {"spr_j8_S_azul", "hombre_azul", Counted::total, 35},
                       {"spr_j8_S_cafe", "hombre_cafe", Counted::total, 35},
                       {"spr_j8_S_gris", "hombre_gris", Counted::total, 35},
                       {"spr_j8_S_negro", "hombre_negro", Counted::total, 35},
                       {"spr_j8_Brundo", "Brundo", Counted::bestRun, 8},
                       {"spr_j8_S_azul", "hombre_azul", Counted::bestRun, 8},
                       {"spr_j8_S_cafe", "hombre_cafe", Counted::bestRun, 8},
                       {"spr_j8_S_gris", "hombre_gris", Counted::bestRun, 8},
                       {"spr_j8_S_negro", "hombre_negro", Counted::bestRun, 8}},
          .slotKinds = firstKinds,
          .countsClaims = true,
          .spareKeys = {"spr_j3_V_escobaverde"}};
}

}  // namespace

// Whoever first finds the record missing writes it, each with missions of its own: the menu draws them, while
// the play room starts from fixed ones.
const RecordForm& recordForm() {
  static const RecordForm form = makeRecordForm({kAnyMission, kAnyMission, kAnyMission, kAnyMission});
  return form;
}

// Ranges of a single number leave nothing to chance. Missions 1 to 4 are the four women's totals,
// with goals of 30, 20, 25 and 30.
const RecordForm& runRecordForm() {
  static const RecordForm form = makeRecordForm({{{1, 1}, {2, 2}, {3, 3}, {4, 4}}});
  return form;
}

// Missions 7 and 8 ask for 7 of mujer_negro and 7 of mujer_rojo in a best run; 9 and 10 ask for
// totals of 35 of hombre_azul and hombre_cafe.
const RecordForm& thiefRecordForm() {
  static const RecordForm form = makeRecordForm({{{7, 7}, {8, 8}, {9, 9}, {10, 10}}});
  return form;
}

// The record is held by pointer, which is sound because recordForm() returns a static that is
// finished before this one and so is destroyed after it. The board and the shop are held by value.
const MenuForm& menuForm() {
  static const MenuForm form{.room = "roomj8_menu",
                             .playRoom = "roomj8_juego",
                             .controller = "obj8_creadormenu",
                             .hint = "obj8_texto",
                             .upperTab = "obj8_boton1",
                             .lowerTab = "obj8_boton2",
                             .play = "obj8_botonplay2",
                             .house = "obj8_botonhouse2",
                             .hintRow = TextRow::thiefHint,
                             .hintAt = {427, 200},
                             .scenery = {{"obj8_fondomenu", 0, 0, 100},
                                         {"obj8_buho", 200, 480, -3},
                                         {"obj8_ladronmenu", 436, 462, -2, 0.8, 0.8},
                                         {"obj8_cartel", 427, 65, -2}},
                             .record = &recordForm(),
                             .board = boardForm(),
                             .shop = shopForm()};
  return form;
}

// The reward's amount is a function because the form is built once, while the coins differ from
// run to run. It reads them from the thief when called, so the thief must still be in the world
// then.
const EndingForm& endingForm() {
  static const EndingForm form{.mapPrefix = "obj8_",
                               .mapPicture = "spr_j8_mapa",
                               .dark = "obj8_fondo",
                               .panel = "obj8_fondomoneda",
                               .retry = "obj8_botonmoneda2",
                               .reward = "obj8_botonmoneda",
                               .pile = "obj8_montonmoneda",
                               .shine = "obj8_brillomonedas",
                               .panelAt = {427, 290},
                               .pileY = 0,
                               .rewardForm = {.amount = [](Game& game) {
                                 return game.world().first<obj8_monitoladron>()->ganomonedas;
                               }}};
  return form;
}

}  // namespace zorvi::thief
