// A hoop is two pictures, and whoever flies through it passes between them.
#pragma once

#include "platform/game.h"

namespace zorvi::flight {

inline constexpr double kHoopDepth = -5, kFlyingDepth = -4;

// The far half of a hoop's ring. Its shape is the opening.
class obj9_argollaatras : public Instance {
 public:
  // Shows that the pet is passing, unless the last flash is still to be seen.
  void flash();

 private:
  Handle<> miargolla_;
};

void addHoops(Content& content);

}  // namespace zorvi::flight
