#pragma once

#include <vector>

#include "platform/math/geometry.h"

namespace zorvi {

// A closed route through some points.
class Path {
 public:
  // A smooth path rounds its corners off.
  Path(const std::vector<Vec2>& points, bool smooth);

  double length() const { return distances_.back(); }
  // The point at a fraction of the way round, counted from where the path starts.
  Vec2 offsetAt(double fraction) const;

 private:
  std::vector<Vec2> points_;
  std::vector<double> distances_;
};

// A journey round and round a path that is laid with its start at `start`.
struct PathRun {
  const Path* path = nullptr;  // must outlive the journey
  Vec2 start;
  double speed = 0;  // pixels a frame; backwards when negative
  double fraction = 0;

  Vec2 position() const { return start + path->offsetAt(fraction); }
  void step() { fraction = wrap(fraction + speed / path->length(), 1); }
};

}  // namespace zorvi
