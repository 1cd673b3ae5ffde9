#include "home/rooms/hand.h"

namespace zorvi {
namespace {

constexpr double kHandDepth = -10002;
constexpr Vec2 kRightArrow{430, 350};
constexpr double kTapFrom = 60, kTapUntil = 70;  // the animation frames in which the finger is down
constexpr double kHoldingFrame = 73;             // of the drag, before the glove sets off by itself

// The ripple of the hand's tap.
class objI_efectoMano : public Instance {
 public:
  objI_efectoMano() { setScale(0.5); }
  void update() override {
    setScale(xscale + 0.025);
    alpha -= 0.05;
    if (atMost(alpha, 0)) destroy();
  }
};

}  // namespace

objI_mano& objI_mano::show(Game& game, Space where, Vec2 point) {
  auto& hand = game.world().spawn<objI_mano>(point.x, point.y, kHandDepth);
  hand.space = where;
  return hand;
}

void objI_mano::update() {
  if (miEfecto || frame() < kTapFrom || frame() > kTapUntil) return;
  miEfecto = spawn<objI_efectoMano>(x, y, depth + 1);
  miEfecto->space = space;
}

void objI_mano::showDrag(Vec2 point, double turn) {
  moveTo(home_ = point);
  space = Space::room;
  angle = turn;
  skeleton().play("animation2");
}

void objI_mano::pointAtRightArrow() {
  moveTo(kRightArrow);
  space = Space::overlay;
  angle = 0;
  xscale = -1;
  skeleton().play("animation");
}

bool objI_mano::letsThrough() {
  const Touch& touch = input().touch();
  // A fresh press must find the hand where it is, or any button could be pressed after a tap on the hand.
  if (showsDrag() && clickoDedo && touch.held && !touch.pressed) {
    moveTo(touch.room);
    setFrame(kHoldingFrame);
  }
  clickoDedo = touch.released || meets(space == Space::overlay ? touch.overlay : touch.room);
  if (showsDrag() && touch.released) moveTo(home_);
  return clickoDedo;
}

void addHand(Content& content) {
  content.addKinds({
      {"objI_mano", "", "sprI_mano", behaviour<objI_mano>()},
      {"objI_efectoMano", "", "spr_efectoMano", behaviour<objI_efectoMano>()},
  });
}

}  // namespace zorvi
