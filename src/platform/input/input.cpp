/*
 * Queues what the window reports and turns it into one steady state for each frame. beginFrame
 * clears the last frame's presses and releases, then applies the queue in order. beginFrame,
 * setView, consume and drop all end by refreshing settled_, the copy without presses, releases or
 * wheel.
 */
#include "platform/input/input.h"

#include <utility>

namespace zorvi {

// The inner Input has no settled_ of its own, which is where settle stops recursing.
Input::Input(bool developer) : developer_(developer), settled_(new Input(developer, nullptr)) {}

void Input::touchDown(int index, Vec2 overlay, Vec2 raw) {
  waiting_.push_back({false, index, Change::down, overlay, raw});
}
void Input::touchMove(int index, Vec2 overlay, Vec2 raw) {
  waiting_.push_back({false, index, Change::move, overlay, raw});
}
void Input::touchUp(int index) { waiting_.push_back({false, index, Change::up}); }

void Input::keyDown(Key key) {
  if (key == Key::back || developer_) waiting_.push_back({true, int(key), Change::down});
}
void Input::keyUp(Key key) { waiting_.push_back({true, int(key), Change::up}); }

void Input::beginFrame() {
  consume();
  wheel_ = std::exchange(wheelTurned_, 0);
  for (const Event& event : std::exchange(waiting_, {})) {
    Press& press = event.isKey ? keys_.at(event.index) : touches_.at(event.index);
    // This finger or key has had its change for the frame, so its later events wait in order: a
    // quick tap is pressed in this frame and released in the next.
    if (press.pressed || press.released) {
      waiting_.push_back(event);
      continue;
    }
    press.pressed = event.change == Change::down && !press.held;
    press.released = event.change == Change::up && press.held;
    press.held = (press.held || press.pressed) && !press.released;
    if (!event.isKey && press.held) {
      touches_[event.index].overlay = event.overlay;
      touches_[event.index].raw = event.raw;
      if (event.index == 0) pointer_ = event.overlay;
    }
  }
  setView(view_);
}

void Input::settle() {
  if (!settled_) return;
  settled_->touches_ = touches_;
  settled_->keys_ = keys_;
  settled_->pointer_ = pointer_;
  settled_->view_ = view_;
  settled_->consume();
}

void Input::setView(Vec2 corner) {
  view_ = corner;
  for (Touch& touch : touches_) touch.room = touch.overlay + corner;
  settle();
}

void Input::consume() {
  for (Press& press : touches_) press.pressed = press.released = false;
  for (Press& press : keys_) press.pressed = press.released = false;
  wheel_ = 0;
  settle();
}

void Input::drop() {
  // Assigning through Press resets the flags alone, so a touch keeps its position. With held gone,
  // the coming up event makes no release.
  for (Press& press : touches_) press = {};
  keys_ = {};
  settle();
}

}  // namespace zorvi
