/*
 * Turns a list of points into a closed route and finds the point at a fraction of its length. The
 * constructor rounds the corners if asked, repeats the first point at the end and stores the
 * running distance to each point. `offsetAt` searches those distances, so speed stays even however
 * far apart the points lie.
 */
#include "platform/world/path.h"

namespace zorvi {
namespace {

constexpr int kStepsPerCorner = 12;

// Each corner becomes a curve from the middle of the side before it to the middle of the side after it.
std::vector<Vec2> rounded(const std::vector<Vec2>& corners) {
  std::vector<Vec2> points;
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 corner = corners[i];
    const Vec2 from = (corners[(i + count - 1) % count] + corner) / 2,
               to = (corner + corners[(i + 1) % count]) / 2;
    for (int step = 0; step < kStepsPerCorner; ++step) {
      const double t = double(step) / kStepsPerCorner;
      // A quadratic curve with the corner as its control point. Its end, t = 1, is left out
      // because the next corner's curve starts there.
      points.push_back(from * ((1 - t) * (1 - t)) + corner * (2 * t * (1 - t)) + to * (t * t));
    }
  }
  return points;
}

}  // namespace

Path::Path(const std::vector<Vec2>& points, bool smooth)
    : points_(smooth ? rounded(points) : points), distances_{0} {
  points_.push_back(points_.at(0));
  for (std::size_t i = 1; i < points_.size(); ++i) {
    distances_.push_back(distances_.back() + distance(points_[i - 1], points_[i]));
  }
}

Vec2 Path::offsetAt(double fraction) const {
  const double along = wrap(fraction, 1) * length();
  // The first point strictly farther than `along`, so the segment has a length to divide by. With
  // distances 0, 10, 30 and `along` 15, `next` is 2 and the share 0.25.
  const std::size_t next = std::upper_bound(distances_.begin(), distances_.end(), along) - distances_.begin();
  if (next == distances_.size()) return {};
  const double share = (along - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
  return points_[next - 1] + (points_[next] - points_[next - 1]) * share - points_[0];
}

}  // namespace zorvi
