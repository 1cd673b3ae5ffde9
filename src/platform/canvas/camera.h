#pragma once

#include <array>

#include "platform/math/geometry.h"

namespace zorvi {

// A perspective camera. An instance's depth is its z; x runs right and y down the screen, as in flat rooms.
// Instances are drawn far to near, so only rooms with slanted geometry need the depth test.
struct Camera {
  Vec3 eye{427, 240, -400};
  Vec3 target{427, 240, 0};
  double fieldOfView = 60;  // from top to bottom
  double aspect = 0;        // width over height; 0 takes the overlay's
  double nearPlane = 1, farPlane = 10000;
  bool depthTest = false;
};

// Takes points of a drawing space to clip space.
class Projection {
 public:
  // A flat view that shows `area`.
  static Projection flat(const Rect& area);
  static Projection perspective(const Camera& camera, Size overlay);

  std::array<double, 4> operator()(double x, double y, double z) const {
    std::array<double, 4> clip{};
    for (int i = 0; i < 4; ++i) clip[i] = m_[i] * x + m_[4 + i] * y + m_[8 + i] * z + m_[12 + i];
    return clip;
  }
  // Where a point shows, as fractions of the target.
  Vec2 fraction(Vec3 point) const;

 private:
  std::array<double, 16> m_{};
};

}  // namespace zorvi
