#pragma once

#include <cstdint>
#include <functional>

#include "core/slide_in.h"

namespace zorvi {

// When a button plays `sound_click`.
enum class Click : std::uint8_t {
  onPress,     // on a press that it takes
  onAction,    // on the release that acts
  onAnyPress,  // on every press, wherever it lands
  never,
};

// How a button is tapped. Touches are tested in the button's own space.
struct TapForm {
  enum class Probe : std::uint8_t {
    box,     // `boxReach` each way around the touch
    circle,  // radius 10 for the press, 20 for the release
  };
  Probe probe = Probe::box;
  double boxReach = 5;
  int touches = kTouches;  // it watches touches 0 up to this many
  Click click = Click::onPress;
};
inline constexpr TapForm kBoxTap{};
inline constexpr TapForm kFirstTouchBoxTap{.touches = 1};
inline constexpr TapForm kCircleTap{.probe = TapForm::Probe::circle, .touches = 1};

// The press of a button: it shrinks to 0.8 under a finger, and any release of a watched touch restores it.
class Tap {
 public:
  explicit Tap(TapForm form = kBoxTap) : form_(form) {}

  // Call once a frame. True when a press ends with a release on the button. A button that is not `usable`
  // still shrinks and clicks under a press, but is never tapped; one that is not `open` takes no press.
  bool poll(Instance& button, bool usable = true, bool open = true);
  bool pressed() const { return pressed_; }

 private:
  bool isOn(const Instance& button, const Touch& touch, double circleRadius) const;

  TapForm form_;
  bool pressed_ = false;
};

// A button that may slide in, and runs an action when it is tapped.
class TapButton : public SlidingPiece {
 public:
  using Action = std::function<void(TapButton&)>;

  TapButton(TapForm form, const SlideFrom& from, Action action)
      : SlidingPiece(from), tap_(form), action_(std::move(action)) {}
  void update() override;

 private:
  Tap tap_;
  Action action_;
};

}  // namespace zorvi
