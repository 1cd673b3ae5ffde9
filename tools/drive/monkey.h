#pragma once

#include <array>

#include "drive/player.h"

namespace zorvi {

// Pokes at the game at random: taps, holds and drags with up to five fingers, back keys, prompt answers.
// Now and then a finger lands in the frame and on the spot that another lifts from.
class Monkey {
 public:
  Monkey(Game& game, Random& random) : game_(game), random_(random) {}

  // Makes the next frame's input.
  void act();

 private:
  struct Finger {
    int framesLeft = 0;
    Vec2 point, step;
  };

  bool chance(int oneIn) { return random_.integer(1, oneIn) == 1; }
  Vec2 somewhere();
  void land(int touch, Vec2 point);
  bool moveFinger(int touch);

  Game& game_;
  Random& random_;
  std::array<Finger, kTouches> fingers_{};
};

}  // namespace zorvi
