/*
 * Holds, as one constant record, how this game's menu, stage chooser and level end look and where
 * their pieces stand. Kinds, rooms and pictures are given by name, so a name here must match the
 * one it is registered under; the four scenery kinds, for instance, come from addMenuScenery().
 * The reward amount is code rather than data: it looks up obj1_Control whenever it is called, so
 * one must exist in the world by then.
 */
#include "games/archery/form.h"

#include "games/archery/control.h"
#include "games/archery/stage_table.h"

namespace zorvi::archery {

const LevelForm& levelForm() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The last stage is taken from kLastStage, which also sizes the stage table.
  static const LevelForm form{
      .menuRoom = "room_j1_menu",
      .playRoom = "room_j1",
      .scenery = {{"obj_j1_Control_menu", 0, 0, -200},
                  {"obj_j1_fondoMenu", 427, 240, 100},
                  {"obj1_comprarArco", 650, 290, 0, 1.5, 1.5, 20},
                  {"obj_j1_comprar", 708, 395, 0}},
      .title = {"obj_j1_arrow", "spr_j1_titulo", {427, 95}, "spr_j1_partMenu"},
      // Play lies clear of the notice's OK button, for the menu stays usable behind the notice.
      .play = {"obj1_bt_continuar", {427, 360}, {0, 300}},
      .menuHome = {"obj1_bt_home", {556, 373}, {0, 400}},
      .hint = "obj1_texto",
      .hintRow = TextRow::archeryHint,
      .hintAt = {427, 240},
      .stages = StagesForm{.file = "savej1.dat",
                           .last = kLastStage,
                           .noticeFlag = &obj_Inicial::actualizacionJ7,
                           .noticeAt = {427, 150},
                           .chooser = "obj_j1_Etapa",
                           .arrow = "obj_j1_flecha",
                           .at = {185, 355},
                           .showsStars = true},

      .banner = BannerForm{"obj1_ganar", {427, 240}},
      .next = {.kind = "obj1_bt_continuar", .at = {427, 410}, .offset = {0, 300}, .scale = 0.7},
      .restart = {"obj1_bt_restart", {260, 320}, {-400, 0}},
      .home = {"obj1_bt_home", {594, 320}, {400, 0}},
      .lossRestartAt = {332, 240},
      .lossHomeAt = {527, 240},
      .reward = "obj1_bt_playVideo",
      .rewardAt = {427, 300},
      .rewardForm = {.amount = [](Game& game) { return game.world().first<obj1_Control>()->coins(); },
                     .from = {.y = 600, .divisor = 20},
                     .idleAlpha = 0.4,
                     .tap = kCircleTap,
                     .label = false,
                     .offerOnly = true},
  };
  return form;
}

}  // namespace zorvi::archery
