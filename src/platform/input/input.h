#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/geometry.h"

namespace zorvi {

inline constexpr int kTouches = 5;

// Every key but `back` is a developer's, and is heard only in developer mode.
enum class Key : std::uint8_t { back = 8, space = 32, right = 39 };
// The key of a capital letter.
constexpr Key letterKey(char capital) { return Key(capital); }

// A key or a finger in this frame. `held` is true from the frame of the press until that of the release.
struct Press {
  bool pressed = false, held = false, released = false;
};

// A finger. It keeps its last position once it is lifted.
struct Touch : Press {
  Vec2 overlay, room, raw;
};

// The player's input as it stands in this frame. The mouse is touch 0.
class Input {
 public:
  explicit Input(bool developer);

  const Touch& touch(int index = 0) const { return touches_.at(index); }
  const std::array<Touch, kTouches>& touches() const { return touches_; }
  const Press& key(Key key) const { return keys_.at(int(key)); }
  // Notches turned in this frame; up is positive.
  int wheel() const { return wheel_; }
  // Where the mouse is in the overlay, with or without its button down.
  Vec2 pointer() const { return pointer_; }
  // The same input without this frame's presses, releases and wheel, for what was made during the frame:
  // the touches that made a control cannot also work it.
  const Input& settled() const { return *settled_; }

  // What the window or the driver reports. A frame takes one press or release of each finger and key;
  // the rest waits for the next.
  void touchDown(int index, Vec2 overlay, Vec2 raw);
  void touchMove(int index, Vec2 overlay, Vec2 raw);
  void touchUp(int index);
  void keyDown(Key key);
  void keyUp(Key key);
  void turnWheel(int notches) { wheelTurned_ += notches; }
  void movePointer(Vec2 overlay) { pointer_ = overlay; }

  void beginFrame();
  // Tells where the overlay's top left corner lies in the room.
  void setView(Vec2 corner);
  // Forgets this frame's presses and releases: they have been acted on.
  void consume();
  // Lets go of everything without a release, and hears no more of it until it is pressed again.
  void drop();

 private:
  enum class Change : std::uint8_t { down, move, up };
  struct Event {
    bool isKey;
    int index;
    Change change;
    Vec2 overlay, raw;
  };

  Input(bool developer, std::nullptr_t /*unsettled*/) : developer_(developer) {}
  void settle();

  bool developer_;
  std::unique_ptr<Input> settled_;
  std::array<Touch, kTouches> touches_{};
  std::array<Press, 'Z' + 1> keys_{};
  std::vector<Event> waiting_;
  Vec2 pointer_, view_;
  int wheel_ = 0, wheelTurned_ = 0;
};

}  // namespace zorvi
