#pragma once

#include <array>
#include <optional>

#include "platform/math/geometry.h"

namespace zorvi {

// The pet's pupils following a finger. Each looks freely up and outward, and less far inward and down.
class Gaze {
 public:
  // One frame, with the pupils at `eyes` (left, right). Gives how far each has moved, in pixels.
  std::array<Vec2, 2> step(const std::array<Vec2, 2>& eyes, std::optional<Vec2> finger);

 private:
  struct Pupil {
    double dirOjos = 0, disOjo = 0;  // the direction and length of its offset
  };

  std::array<Pupil, 2> pupils_{};
  std::array<double, 2> distanciaOjos_{};  // how fully each follows, 0 to 1
};

}  // namespace zorvi
