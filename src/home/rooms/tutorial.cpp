/*
 * Drives the first run from two facts: the stage in JuegoNuevo and the name of the room.
 * setUpTutorial places the gift box or the hand once a room is furnished, and guideTutorial then
 * moves that hand on frame by frame. Progress inside a room lives in Lesson, which is cleared at
 * each set-up, while the stage outlives the room: it goes from running to lastStep on entering the
 * bath, and to none once the closing hand lets a touch through.
 */
#include "home/rooms/tutorial.h"

#include "core/inicial.h"
#include "home/pet/pet.h"
#include "home/rooms/gift_box.h"
#include "home/rooms/hand.h"
#include "home/rooms/shower.h"
#include "home/rooms/soap.h"

namespace zorvi {
namespace {

constexpr int kFeedings = 3;
constexpr Vec2 kBoxPlace{300, 760}, kPlate{300, 780}, kTapButton{100, 769};
constexpr double kTowardMouth = 55;

// How far the player has come in the present room.
struct Lesson {
  int conteoDarComida = 0;
  bool abriolLave = false;
};

// Three feedings, counted as the finger lifts while the pet eats. A slower finger is never counted, so an
// empty stock ends the lesson too.
void guideKitchen(Game& game, objI_mano& hand) {
  // Nothing is counted unless the hand is showing its drag.
  if (!hand.showsDrag()) return;
  int& feedings = game.state<Lesson>().conteoDarComida;
  if (hand.input().touch().released && hand.first<obj_monito>()->skeleton().playing("tragando")) ++feedings;
  if (feedings >= kFeedings || inicial(game).saves.map(SaveMap::refri).entries().empty()) {
    hand.pointAtRightArrow();
  }
}

// First the water, then the soap until the pet gleams.
void guideBath(Game& game, objI_mano& hand) {
  object23& tap = *hand.first<object23>();
  bool& opened = game.state<Lesson>().abriolLave;
  // The flag latches, so closing the tap and opening it again does not restart the soap drag.
  if (tap.llaveAbierta() && !opened) {
    opened = true;
    hand.showDrag(hand.first<obj_jabon>()->position(), 0);
  }
  if (hand.showsDrag() && hand.all("obj_luz").any()) {
    tap.setOpen(false);
    hand.all("obj_burbuja").destroy();
    hand.pointAtRightArrow();
  }
}

}  // namespace

void setUpTutorial(Game& game) {
  obj_Inicial& start = inicial(game);
  World& world = game.world();
  const obj_monito* pet = world.first<obj_monito>();
  // Must come before the guides run, or a second visit would start with the old feedings and an
  // opened tap.
  game.state<Lesson>() = {};
  if (start.JuegoNuevo == TutorialStage::running) {
    if (world.room() == "room_dormitorio") {
      world.spawn("objI_caja", kBoxPlace.x, kBoxPlace.y, pet->depth);
    } else if (world.room() == "room_cocina") {
      objI_mano::show(game, Space::room, kPlate).showDrag(kPlate, kTowardMouth);
    } else if (world.room() == "room_banho") {
      objI_mano::show(game, Space::overlay, kTapButton);
      // The stage moves on at the door of the bath, not at the end of the lesson, so the next
      // bedroom visit finds lastStep.
      start.JuegoNuevo = TutorialStage::lastStep;
    }
  } else if (start.JuegoNuevo == TutorialStage::lastStep && world.room() == "room_dormitorio") {
    objI_mano::show(game, Space::room, {pet->x, pet->y - 50});
    start.config.finishTutorial();
  }
}

bool guideTutorial(Game& game) {
  auto* hand = game.world().first<objI_mano>();
  if (!hand) return true;
  // Read before the guides move or destroy the hand, so that this frame's touches are judged by
  // the hand as it stood.
  const bool passes = hand->letsThrough();
  const std::string& room = game.world().room();
  TutorialStage& stage = inicial(game).JuegoNuevo;
  if (room == "room_cocina") {
    guideKitchen(game, *hand);
  } else if (room == "room_banho") {
    guideBath(game, *hand);
  } else if (passes && stage == TutorialStage::lastStep) {
    // Without this reset, the next visit to the bedroom would show the closing hand again.
    stage = TutorialStage::none;
    hand->destroy();
  }
  return passes;
}

void addTutorial(Content& content) {
  addHand(content);
  addGiftBox(content);
  content.setUps.emplace_back([](Game& game) {
    game.state<CoreHooks>().showTutorialHand = [](Game& running) {
      objI_mano::show(running, Space::overlay, {}).pointAtRightArrow();
    };
  });
}

}  // namespace zorvi
