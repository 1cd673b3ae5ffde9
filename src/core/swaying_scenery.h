#pragma once

#include "core/swing.h"
#include "platform/game.h"

namespace zorvi {

// A menu's backdrop: it swings about 29 px to either side, once in six seconds.
class SwayingScenery : public Instance {
 public:
  void update() override { x += sway_.step(); }

 private:
  Swing sway_{.degreesPerFrame = 1, .fastest = 0.5, .phase = 90};
};

}  // namespace zorvi
