/*
 * Describes the bubble shooter's rooms, menu, buttons and reward in a single form. It is built at
 * the first call of levelForm(), and later calls return the same object, so a reference to it
 * stays good.
 */
#include "games/bubbles/form.h"

#include "games/bubbles/control.h"

namespace zorvi::bubbles {
namespace {

constexpr Vec2 kFromRight{300, 0}, kFromLeft{-300, 0};

// The form holds this function and not a number, so the coins are read when the amount is asked
// for. That needs a controller in the world.
double coinsEarned(Game& game) { return game.world().first<obj7_control>()->cantMonedas; }

}  // namespace

const LevelForm& levelForm() {
  static const LevelForm form{
      .menuRoom = "roomj7_menu",
      .playRoom = "roomj7_juego",
      .scenery = {{"obj7_fondoMenu", 0, 0, 100}, {"obj7_adornosMenu", 0, 0, 90}},
      .title = {"obj7_titulo", "spr_j7_titulo", {240, 134}},
      .play = {"obj7_botonJugar", {296, 768}, kFromRight, Click::onAnyPress},
      .menuHome = {"obj7_botonCasa", {168, 774}, kFromRight, Click::onAction},
      .hint = "obj7_texto",
      .hintRow = TextRow::bubblesHint,
      .hintAt = {240, 286},

      .next = {"obj7_bt_continuar", {240, 480}, kFromRight, Click::onAction},
      .home = {"obj7_bt_home", {240, 580}, kFromLeft, Click::onAction},
      .reward = "obj7_bt_playVideo",
      .rewardAt = {240, 380},
      .rewardForm = {.amount = coinsEarned,
                     .idleAlpha = 0.4,
                     .tap = {.click = Click::onAction},
                     .label = false},
  };
  return form;
}

}  // namespace zorvi::bubbles
