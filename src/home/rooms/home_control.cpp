/*
 * Turns touches into button actions, while the `camara` keeps track of which control holds the
 * gesture. `pressed_` carries a press over to the frame of its release, and `setPressed` changes
 * it together with the scale.
 */
#include "home/rooms/home_control.h"

#include "home/rooms/camara.h"

namespace zorvi {
namespace {

constexpr double kPressedScale = 0.8;
constexpr double kReleaseReach = 40;

}  // namespace

void RoutedButton::route(camara& home) {
  for (const Touch& touch : input().touches()) {
    if (touch.pressed && accepts(home, pointOf(touch)) && meets(pressBox(touch))) {
      audio().play("sound_click");
      home.hold(*this);
      setPressed(true);
    }
    if (pressed_ && releasedNear(touch)) {
      setPressed(false);
      act(home);
    }
  }
  // Comes after the loop, so that a release near the button acts before the press is dropped.
  if (input().touch().released || !home.holds(*this)) setPressed(false);
}

bool RoutedButton::releasedNear(const Touch& touch) const {
  return touch.released && meets(Rect::around(pointOf(touch), kReleaseReach));
}

void RoutedButton::setPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  yscale = pressed ? kPressedScale : 1;
  // Keeps a mirrored button mirrored: -1 becomes -0.8, then -1 again.
  xscale = sign(xscale) * yscale;
}

void obj_boton::create() {
  space = Space::overlay;
  holdFrame(picture_);
}

void obj_boton::route(camara& home) {
  for (const Touch& touch : input().touches()) {
    if (releasedNear(touch)) home.hold(*this);
  }
  RoutedButton::route(home);
}

}  // namespace zorvi
