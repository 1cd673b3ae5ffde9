/*
 * Poses the bow and launches its arrows on the controller's orders. The pet creates the bow, whose
 * look depends on the controller's tier, so the controller must exist and have chosen it first.
 */
#include "games/archery/archer.h"

#include "core/inicial.h"
#include "games/archery/arrow.h"
#include "games/archery/control.h"

namespace zorvi::archery {
namespace {

constexpr double kRestAngle = 30;
constexpr int kFramesToNock = 30;
// Frames of the bow's animation.
constexpr double kNockedPose = 1, kFullPullPose = 30, kEmptyPose = 64;

}  // namespace

void obj1_arco::create() {
  holdFrame(0);
  angle = kRestAngle;
  skeleton().setAttachment("arco", "arco" + std::to_string(first<obj1_Control>()->j1Arco));
}

void obj1_arco::bend(double pull, double direction) {
  setFrame(kFullPullPose * pull / kFullPull);
  // Directions up to 90 are kept; 120 becomes 90, and 200 becomes 0.
  angle = direction > 180 ? 0 : std::min(direction, 90.0);
}

void obj1_arco::rest() {
  angle = kRestAngle;
  setFrame(++conteo_ <= kFramesToNock ? kEmptyPose : kNockedPose);
}

void obj1_arco::shoot(const Flight& flight) {
  const Vec2 from = flight.start(position(), angle);
  spawn<obj1_Flecha>(from.x, from.y, depth, flight).angle = angle;
  conteo_ = 0;
  // A straight shot lasts for one arrow; the flight already holds its own copy of the flag.
  recto = false;
}

void obj1_monito::create() {
  spawn<obj1_arco>(x + 10, y - 40, depth - 1);
  setSprite(inicial(*this).MonitoSprite());
}

}  // namespace zorvi::archery
