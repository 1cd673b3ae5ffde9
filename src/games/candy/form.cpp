/*
 * Fills in the table that describes the candy game's menu and level end: rooms, kinds, places and
 * offsets. The table is built on the first call and shared by reference from then on, so anything
 * that changes during play must go in as a function, as the reward's amount does.
 */
#include "games/candy/form.h"

#include "games/candy/controller.h"
#include "games/candy/scenery.h"

namespace zorvi::candy {
namespace {

// Shared by the play button and both home buttons; the restart button has its own offset, from the
// opposite side.
constexpr Vec2 kFromRight{300, 0};

std::vector<Placement> menuScenery() {
  std::vector<Placement> scenery = witchAtCauldron({135, 636});
  scenery.push_back({"obj6_fondoMenu", 0, 0, 100});
  return scenery;
}

// Read at the time of the call, since the table outlives any one stage. A controller must exist by
// then, because the result of the lookup is dereferenced unchecked.
double coinsEarned(Game& game) { return game.world().first<obj6_control_dulces>()->cantMonedas; }

}  // namespace

const LevelForm& levelForm() {
  static const LevelForm form{
      .menuRoom = "room_j6_menu",
      .playRoom = "room_j6_juego",
      .scenery = menuScenery(),
      .title = {"obj6_Logo", "spr_j6_logo", {236, 150}, "sprite1810"},
      .play = {"obj6_botonJugar", {392, 756}, kFromRight},
      .menuHome = {"obj6_botonCasa", {430, 50}, kFromRight},
      .hint = "obj6_texto",
      .hintRow = TextRow::candyHint,
      .hintAt = {240, 278},
      .stages = StagesForm{.file = "savej6.dat",
                           .last = kStageCount,
                           .noticeFlag = &obj_Inicial::actualizacionJ6,
                           .noticeAt = {240, 200},
                           .chooser = "obj6_etapas",
                           .arrow = "obj6_flecha",
                           .at = {168, 756},
                           .arrowClick = Click::never},

      .banner = BannerForm{"obj6_ganar", {240, 426}},
      .next = {.kind = "obj6_bt_continuar", .at = {240, 576}, .offset = {0, 300}, .scale = 0.7},
      .restart = {"obj6_bt_restart", {73, 486}, {-400, 0}},
      .home = {"obj6_bt_home", {407, 486}, kFromRight},
      .lossRestartAt = {145, 500},
      .lossHomeAt = {340, 500},
      .reward = "obj6_bt_playVideo",
      .rewardAt = {240, 466},
      .rewardForm = {.amount = coinsEarned,
                     .idleAlpha = 0.4,
                     .tap = {.click = Click::onAnyPress},
                     .label = false},
  };
  return form;
}

}  // namespace zorvi::candy
