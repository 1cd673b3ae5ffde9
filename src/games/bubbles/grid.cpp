/*
 * Files the hanging balls into a flat table once, at construction, and answers lookups by position
 * from it through slot.
 */
#include "games/bubbles/grid.h"

#include "games/bubbles/ball.h"

namespace zorvi::bubbles {
namespace {

constexpr double kFirstPlace = 10;

}  // namespace

Grid::Grid(const World& world) {
  for (obj7_bola& ball : world.all<obj7_bola>()) {
    if (const auto found = slot(ball.position())) balls_.at(*found) = &ball;
  }
}

std::optional<std::size_t> Grid::slot(Vec2 cell) {
  // Half cells are 23 wide, so (46, 60) is place 1 of row 1, index 22, and its right neighbour at
  // x 92 is place 3.
  const int place = int((cell.x - kFirstPlace) / (kCellWidth / 2)),
            row = int((cell.y - kTopRow) / kRowHeight);
  if (place < 0 || place >= kPlaces || row < 0 || row >= kRows) return std::nullopt;
  return row * kPlaces + place;
}

obj7_bola* Grid::at(Vec2 cell) const {
  const auto found = slot(cell);
  return found ? balls_.at(*found) : nullptr;
}

std::vector<obj7_bola*> Grid::around(Vec2 cell) const {
  std::vector<obj7_bola*> found;
  for (const Vec2 step : kNeighbours) {
    if (obj7_bola* ball = at(cell + step)) found.push_back(ball);
  }
  return found;
}

bool Grid::supports(Vec2 cell) const {
  if (cell.y <= kTopRow) return true;
  for (const Vec2 step : {kRight, kLeft}) {
    // An empty start cell ends both walks at once, so below the top row it gives false.
    for (Vec2 along = cell; at(along); along = along + step) {
      if (at(along + kUpLeft) || at(along + kUpRight)) return true;
    }
  }
  return false;
}

}  // namespace zorvi::bubbles
