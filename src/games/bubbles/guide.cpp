/*
 * Traces a shot from its start to its first contact and chooses the cell where the ball will
 * settle. Obstacles takes in the balls and anchors once, and trace runs a Ricochet among them in
 * small steps, noting a corner at each wall. On contact, cellBeside turns the direction of the
 * touch into a neighbouring cell.
 */
#include "games/bubbles/guide.h"

#include "games/bubbles/ball.h"

namespace zorvi::bubbles {
namespace {

constexpr double kStep = 5, kBounceBack = 20, kGuideReach = 15;
constexpr int kMostSteps = 1000;

// The neighbour of a touched ball, by the direction from its middle to the contact.
struct Sector {
  double upTo;
  Vec2 step;
};
constexpr std::array<Sector, 7> kSectors{{{20, kRight},
                                          {90, kUpRight},
                                          {160, kUpLeft},
                                          {200, kLeft},
                                          {270, kDownLeft},
                                          {340, kDownRight},
                                          {360, kRight}}};

}  // namespace

double aimAngle(double direction) {
  // Angles run anticlockwise from the right, so 300 points down to the right and gives 25, while
  // 200 gives 155.
  return direction > 270 ? kLowestAim : std::clamp(direction, kLowestAim, kHighestAim);
}

void Ricochet::advance() {
  const Vec2 step = towards(direccion, kStep);
  at = at + Vec2{step.x * signo, step.y};
}

void Ricochet::bounce(double way) {
  signo = -signo;
  // One step moves the point by at most 5, so a push of 20 takes it clear of the wall. Still
  // inside, it would be turned round again.
  at.x += way * kBounceBack;
}

Obstacles::Obstacles(const World& world) : grid_(world), index_(world.all<obj7_bola>()) {
  for (Instance& anchor : world.all("obj7_bolaInv")) index_.add(anchor);
}

Guide Obstacles::trace(Vec2 from, double angle) const {
  Guide guide{.dirfinal = angle, .points = {from}};
  Ricochet tip{from, angle};
  for (int i = 0; i < kMostSteps; ++i) {
    if (const Instance* touched = near(tip.at, kGuideReach)) {
      guide.cell = cellBeside(touched->position(), tip.at);
      break;
    }
    const double way = tip.inward();
    if (way != 0) guide.points.push_back(tip.at);
    tip.advance();
    if (way != 0) tip.bounce(way);
  }
  guide.points.push_back(tip.at);
  return guide;
}

Vec2 Obstacles::cellBeside(Vec2 touched, Vec2 contact) const {
  const auto open = [this](Vec2 cell) {
    return cell.x > kLeftWall && cell.x < kRightWall && cell.y >= kTopRow && !grid_.at(cell);
  };
  const double side = direction(touched, contact);
  // Takes the first sector whose limit is not below the angle: 90 gives up right, 100 gives up
  // left.
  Vec2 cell = touched + std::ranges::lower_bound(kSectors, side, {}, &Sector::upTo)->step;
  if (open(cell)) return cell;

  // Close to a wall that cell may lie outside the room, or be taken: the nearest open one serves instead.
  const Vec2 wanted = cell;
  // The wanted cell's own neighbours are tried too, since all six around the touched ball may be
  // taken or outside.
  for (const Vec2 centre : {touched, wanted}) {
    for (const Vec2 step : kNeighbours) {
      const Vec2 other = centre + step;
      if (open(other) && (!open(cell) || distance(other, contact) < distance(cell, contact))) cell = other;
    }
  }
  return cell;
}

}  // namespace zorvi::bubbles
