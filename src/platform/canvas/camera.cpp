/*
 * Builds the matrices that take drawing coordinates to clip space, flat or in perspective. Both
 * are stored column by column, as the call operator reads them.
 */
#include "platform/canvas/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace zorvi {

Projection Projection::flat(const Rect& area) {
  Projection projection;
  projection.m_[0] = 2 / area.width();
  projection.m_[5] = 2 / area.height();
  // An area from 100 to 300 gives a factor of 0.01 and an offset of -2, so its edges land on -1
  // and 1.
  projection.m_[12] = -1 - 2 * area.left / area.width();
  projection.m_[13] = -1 - 2 * area.top / area.height();
  projection.m_[15] = 1;
  return projection;
}

Projection Projection::perspective(const Camera& camera, Size overlay) {
  const auto point = [](Vec3 v) { return glm::dvec3(v.x, v.y, v.z); };
  const double aspect = camera.aspect > 0 ? camera.aspect : double(overlay.width) / overlay.height;
  const glm::dmat4 matrix =
      glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearPlane, camera.farPlane) *
      glm::lookAtLH(point(camera.eye), point(camera.target), glm::dvec3(0, 1, 0));
  Projection projection;
  for (int i = 0; i < 16; ++i) projection.m_[i] = matrix[i / 4][i % 4];
  return projection;
}

// Means something only for points before the eye, where the divisor is positive.
Vec2 Projection::fraction(Vec3 point) const {
  const auto clip = (*this)(point.x, point.y, point.z);
  return {(clip[0] / clip[3] + 1) / 2, (clip[1] / clip[3] + 1) / 2};
}

}  // namespace zorvi
