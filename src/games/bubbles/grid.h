// The honeycomb in which the balls hang. A cell is named by the room point of its middle.
#pragma once

#include <array>
#include <optional>

#include "platform/game.h"

namespace zorvi::bubbles {

class obj7_bola;

inline constexpr double kCellWidth = 46, kRowHeight = 40;
inline constexpr double kTopRow = 20, kLosingRow = 700;
inline constexpr double kLeftWall = 0, kRightWall = 480;

// The steps from a cell to its neighbours.
inline constexpr Vec2 kRight{kCellWidth, 0}, kLeft{-kCellWidth, 0};
inline constexpr Vec2 kUpRight{kCellWidth / 2, -kRowHeight}, kUpLeft{-kCellWidth / 2, -kRowHeight};
inline constexpr Vec2 kDownRight{kCellWidth / 2, kRowHeight}, kDownLeft{-kCellWidth / 2, kRowHeight};
inline constexpr std::array<Vec2, 6> kNeighbours{kRight, kLeft, kUpRight, kUpLeft, kDownRight, kDownLeft};

// The balls by their cells, as they hang now. Good for the running handler only.
class Grid {
 public:
  explicit Grid(const World& world);

  obj7_bola* at(Vec2 cell) const;
  std::vector<obj7_bola*> around(Vec2 cell) const;
  // Whether a ball in this cell stays up: it is in the top row, or in an unbroken run along its row of which
  // one hangs from a ball above.
  bool supports(Vec2 cell) const;

 private:
  // Rows alternate, so places are counted in half cells. There is room for new rows on a full board.
  static constexpr int kPlaces = 21, kRows = 24;

  static std::optional<std::size_t> slot(Vec2 cell);

  std::array<obj7_bola*, std::size_t{kPlaces} * kRows> balls_{};
};

}  // namespace zorvi::bubbles
