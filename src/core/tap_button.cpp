/*
 * Turns raw touches into taps. Each button keeps a Tap and polls it once a frame; the Tap
 * remembers a single press, whichever watched touch began it, and changes the button's scale as
 * the press starts and ends.
 */
#include "core/tap_button.h"

namespace zorvi {
namespace {

constexpr double kPressedScale = 0.8;
constexpr double kPressRadius = 10, kReleaseRadius = 20;

void scaleBy(Instance& button, double factor) {
  button.xscale *= factor;
  button.yscale *= factor;
}

}  // namespace

bool Tap::isOn(const Instance& button, const Touch& touch, double circleRadius) const {
  const Vec2 point = button.space == Space::overlay ? touch.overlay : touch.room;
  if (form_.probe == TapForm::Probe::circle) return button.meets(Circle{point, circleRadius});
  return button.meets(Rect::around(point, form_.boxReach));
}

bool Tap::poll(Instance& button, bool usable, bool open) {
  const auto clickIf = [&](Click moment) {
    if (form_.click == moment) button.audio().play("sound_click");
  };
  // Press is handled before release, so a touch that does both in one frame still counts. `open`
  // matters only at the press and `usable` only at the release. The `!pressed_` test keeps a
  // second finger from shrinking the button twice, which one release could not undo.
  bool tapped = false;
  for (int i = 0; i < form_.touches; ++i) {
    const Touch& touch = button.input().touch(i);
    if (touch.pressed) clickIf(Click::onAnyPress);
    if (touch.pressed && open && !pressed_ && isOn(button, touch, kPressRadius)) {
      pressed_ = true;
      scaleBy(button, kPressedScale);
      clickIf(Click::onPress);
    }
    if (touch.released && pressed_) {
      pressed_ = false;
      scaleBy(button, 1 / kPressedScale);
      tapped = tapped || (usable && isOn(button, touch, kReleaseRadius));
    }
  }
  if (tapped) clickIf(Click::onAction);
  return tapped;
}

void TapButton::update() {
  SlidingPiece::update();
  if (tap_.poll(*this)) action_(*this);
}

}  // namespace zorvi
