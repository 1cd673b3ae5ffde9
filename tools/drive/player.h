#pragma once

#include <memory>
#include <string_view>

#include "platform/game.h"

namespace zorvi {

// Fingers on the screen, in overlay coordinates. A change takes effect in the next frame.
class Hand {
 public:
  explicit Hand(Input& input) : input_(input) {}

  void down(Vec2 point, int touch = 0) { input_.touchDown(touch, point, point); }
  void move(Vec2 point, int touch = 0) { input_.touchMove(touch, point, point); }
  void up(int touch = 0) { input_.touchUp(touch); }
  // Goes down in the next frame and up in the one after.
  void tap(Vec2 point) {
    down(point);
    up();
  }
  // Keeps the first finger down, or off the screen.
  void hold(bool holding, Vec2 point) { holding ? down(point) : up(); }
  bool isDown(int touch = 0) const { return input_.touch(touch).held; }

 private:
  Input& input_;
};

// Plays a room by touches alone. It may look at anything, and changes nothing.
// One is made at each visit to its room.
class Player {
 public:
  virtual ~Player() = default;
  // Decides on the touches for the next frame.
  virtual void play(const World& world, Hand& hand) = 0;
  // Whether the run or stage is over.
  virtual bool over(const World& world) const = 0;
};

// None for a room without an automatic player.
std::unique_ptr<Player> makePlayer(std::string_view room);

}  // namespace zorvi
