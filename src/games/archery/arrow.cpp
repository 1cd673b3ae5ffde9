/*
 * Moves an arrow through its states: it flies until it strikes something, quivers, then rests, or
 * tumbles away once dropped.
 */
#include "games/archery/arrow.h"

#include "games/archery/stage_objects.h"

namespace zorvi::archery {
namespace {

constexpr int kStillFrame = 10;
constexpr double kQuiverSpeed = 12;
constexpr double kRoomWidth = 2000, kRoomFloor = 2000;

}  // namespace

void obj1_Flecha::create() { holdFrame(kStillFrame); }

void obj1_Flecha::update() {
  if (acto == State::flying) {
    fly();
  } else if (acto == State::quivering) {
    angle = 0;
    if (frame() >= frameCount() - 1) {
      acto = State::resting;
      holdFrame(kStillFrame);
    }
  } else if (acto == State::dropping) {
    y += 5;
    angle -= 5;
  }
  // Runs last, so a trunk's hold overrides any movement made above.
  if (miTronco) keepTo(*miTronco);
  if (y >= kRoomFloor || x >= kRoomWidth) destroy();
}

void obj1_Flecha::fly() {
  // Testing for a hit after each small step keeps a fast arrow from jumping over things.
  for (int step = 0; step < flight_.vl && acto == State::flying; ++step) {
    angle = flight_.turned(angle);
    moveBy(flight_.step(angle));
    obj1_PadreObjetos* touched = all<obj1_PadreObjetos>().hit(*this);
    if (!touched) continue;
    // A portal does not stop the arrow. Otherwise the state changes before struckBy, which can
    // therefore still replace it.
    if (!dynamic_cast<Portal*>(touched)) {
      acto = State::quivering;
      setFrame(0);
      animationSpeed = kQuiverSpeed;
    }
    touched->struckBy(*this);
  }
}

void obj1_Flecha::drop() {
  acto = State::dropping;
  holdFrame(kStillFrame);
}

void obj1_Flecha::lodgeIn(const Instance& wood) {
  // Stored as distance and direction, so keepTo can turn the place around the wood's centre.
  disT_ = distance(wood.position(), position());
  dirT_ = direction(wood.position(), position());
}

void obj1_Flecha::keepTo(const Instance& wood, double turn) {
  moveTo(wood.position() + towards(dirT_ + turn, disT_));
}

}  // namespace zorvi::archery
