#pragma once

#include "platform/math/geometry.h"

namespace zorvi {

// A motion to and fro. Adding up its steps swings a value, and brings it back once in each round of the
// phase.
struct Swing {
  double degreesPerFrame = 0;
  double fastest = 0;  // the greatest step
  double phase = 0;

  // Moves the phase on, and gives this frame's step.
  double step() {
    phase = wrap(phase + degreesPerFrame, 360);
    return fastest * dsin(phase);
  }
};

}  // namespace zorvi
