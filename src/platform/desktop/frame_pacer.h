#pragma once

#include <algorithm>
#include <chrono>

#include "platform/math/geometry.h"

namespace zorvi {

// Says how many frames to run, so that the game keeps its rate on a screen of any refresh rate.
class FramePacer {
 public:
  using Frames = std::chrono::duration<double, std::ratio<1, kFramesPerSecond>>;
  static constexpr int kMostAtOnce = 4;

  // The frames to run now that so much more time has passed. What a stall leaves over is given up.
  int framesDue(Frames passed) {
    behind_ = std::min(behind_ + passed.count(), kMostAtOnce + kSlack);
    const int due = behind_ < 1 ? 0 : std::max(1, int(behind_ - kSlack));
    behind_ -= due;
    return due;
  }
  Frames untilNext() const { return Frames(std::max(0.0, 1 - behind_)); }

 private:
  // A second frame must be this overdue, or the jitter of a 60 Hz screen would skip pictures.
  static constexpr double kSlack = 0.5;

  double behind_ = 1;
};

}  // namespace zorvi
