#pragma once

#include "games/flight/flyer.h"

namespace zorvi::flight {

// The life bar's fill. It drains ever faster, and the run ends when it is empty.
class obj9_barravida2 : public Instance {
 public:
  void update() override {
    xscale = std::max(0.0, escala_);
    if (atMost(xscale, 0)) return first<obj9_monitoprincipal>()->die();
    escala_ -= kDrainStep * std::min(1 + conteo_++ / kFramesPerStep, kMostSteps);
  }

  // False, and nothing is added, while it shows nearly full.
  bool refill() {
    if (atLeast(xscale, 1 - kRefill)) return false;
    escala_ += kRefill;
    return true;
  }

 private:
  static constexpr double kDrainStep = 0.0001, kRefill = 0.1;
  static constexpr int kFramesPerStep = 120, kMostSteps = 31;

  double escala_ = 1;
  int conteo_ = 0;
};

}  // namespace zorvi::flight
