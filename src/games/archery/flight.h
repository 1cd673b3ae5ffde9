// How an arrow moves, apart from what it meets.
#pragma once

#include <array>

#include "platform/math/geometry.h"

namespace zorvi::archery {

// The drag, in overlay pixels: a shorter one shoots nothing, and a longer one no harder.
inline constexpr double kLeastPull = 50, kFullPull = 150;
// Degrees a frame by which an arrow turns toward the ground.
inline constexpr double kArrowTurn = 2;

struct BowTier {
  int vision;  // dots of the aim preview
  int vl;      // an arrow's steps in a frame
};
inline constexpr std::array<BowTier, 5> kBowTiers{{{15, 12}, {18, 14}, {22, 16}, {28, 18}, {30, 20}}};

// An arrow's way through the air. It rises and falls alike for every pull; the pull sets only its speed
// across.
struct Flight {
  double across = 1;  // pixels that a level step covers
  int vl = 0;
  bool recto = false;  // it flies straight

  static constexpr double acrossFor(double pull) { return 0.8 * pull / 100; }

  // Where the arrow leaves a bow that is held at an angle.
  static Vec2 muzzle(Vec2 bow, double angle) { return bow + towards(angle, 20); }
  Vec2 start(Vec2 bow, double angle) const { return muzzle(bow, angle) - Vec2{0, recto ? 0.0 : 14.0}; }

  // The angle one step later: it drops until it points straight down.
  double turned(double angle) const {
    const double next = wrap(recto ? angle : angle - kArrowTurn / vl, 360);
    return next > 180 && next < 270 ? 270 : next;
  }
  Vec2 step(double angle) const { return {across * dcos(angle), -dsin(angle)}; }
};

}  // namespace zorvi::archery
