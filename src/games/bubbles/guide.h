// Where a shot would go.
#pragma once

#include "games/bubbles/grid.h"
#include "platform/shapes/shape_index.h"

namespace zorvi::bubbles {

inline constexpr double kLowestAim = 25, kHighestAim = 155;

// The angle at which the launcher shoots when it is pointed in a direction.
double aimAngle(double direction);

// A point that runs along an aim angle and is turned back by the walls.
struct Ricochet {
  Vec2 at;
  double direccion = 90;
  double signo = 1;  // flips at each wall

  void advance();
  // The way back into the room while it is in a wall, else 0.
  double inward() const { return at.x >= kRightWall ? -1 : at.x <= kLeftWall ? 1 : 0; }
  void bounce(double way);
};

struct Guide {
  double dirfinal = 90;
  std::vector<Vec2> points;  // the start, each corner at a wall, and the contact
  Vec2 cell;                 // where the ball will settle
};

// The grid balls and the ceiling anchors, as they stand now. Good for the running handler only.
class Obstacles {
 public:
  explicit Obstacles(const World& world);

  // A ball within reach of a point or, failing that, an anchor.
  const Instance* near(Vec2 point, double reach) const { return index_.hit(Circle{point, reach}); }
  Guide trace(Vec2 from, double angle) const;

 private:
  Vec2 cellBeside(Vec2 touched, Vec2 contact) const;

  Grid grid_;
  ShapeIndex<Instance> index_;
};

}  // namespace zorvi::bubbles
