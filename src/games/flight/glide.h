#pragma once

#include "platform/math/geometry.h"

namespace zorvi::flight {

// How the pet and its rivals fly. Speeds are in pixels a frame.
struct Glide {
  static constexpr double kFastestClimb = -8, kFastestSink = 6;
  static constexpr double kTurn = 1, kGain = 0.2, kEbb = 0.05;
  static constexpr double kKnockedFall = 6;

  double velocidad = 0;   // forward
  double maximpulso = 0;  // the top boost
  double subiendo = 0;    // downward
  double impulsox = 0;    // the boost
  bool impulso = false;   // the boost is building up

  // This frame's step down. A turn is quick; speed is then gained slowly.
  double steer(bool climbing) {
    if (climbing) {
      subiendo -= atLeast(subiendo, 0) ? kTurn : above(subiendo, kFastestClimb) ? kGain : 0;
    } else {
      subiendo += atMost(subiendo, 0) ? kTurn : below(subiendo, kFastestSink) ? kGain : 0;
    }
    return subiendo;
  }

  // This frame's step forward. The boost ebbs.
  double advance() {
    const double step = velocidad + impulsox;
    if (above(impulsox, 0)) impulsox -= kEbb;
    return step;
  }

  // Builds the boost up until it has reached its top.
  void boost() {
    impulso = impulso && below(impulsox, maximpulso);
    if (impulso) impulsox += 1;
  }
};

}  // namespace zorvi::flight
