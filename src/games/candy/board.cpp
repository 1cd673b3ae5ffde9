/*
 * Builds a stage's cells from a layout and moves candies through them. In each frame the caller
 * first lets spawners make candies, then lets resting candies claim empty cells, then moves them
 * all; findGroups is meant for the time when nothing moves any more. Cells are held by column and
 * row, and gaps in the layout stay empty handles, so lookups may give null. create_j6 must run
 * before the rest, as it sets the origin, the row count and the cells.
 */
#include "games/candy/board.h"

#include <cmath>

namespace zorvi::candy {
namespace {

// From a cell or candy to a point within its neighbour.
constexpr Vec2 kLeft{-42, 0}, kUp{0, -41}, kRight{42, 0}, kDown{0, 41};

constexpr double kJellyDepth = -1000;
constexpr int kEntriesPerLine = 4;

}  // namespace

void Board::create_j6(int layout) {
  // An unknown layout leaves rows_ at 0, so the board simply has no cells.
  if (layout < 1 || layout > kLayoutCount) return;  // no such board
  const Layout& plan = boardLayout(layout);
  origin_ = {double(plan.originX), double(plan.originY)};
  for (int row = 0; row < kRows && !plan.rows[row].empty(); ++row) {
    // Raised before the row is filled, because cell() refuses rows from rows_ on. The look at the
    // row above relies on it.
    rows_ = row + 1;
    for (int column = 0; column < kColumns; ++column) {
      const double x = origin_.x + kPitchX * column, y = origin_.y + kPitchY * row;
      const char mark = plan.rows[row][column];
      if (mark == 'S') {
        cells_[row][column] = owner_.spawn<obj6_cuadradoCreador>(x, y, owner_.depth);
      } else if (mark == 'o') {
        cells_[row][column] = owner_.spawn<obj6_cuadrado>(x, y, owner_.depth);
        // A plain cell under a gap counts as a head as well as one in the first row, since no
        // candy can drop into it from straight above.
        if (!cell(column, row - 1)) columnHeads_.push_back(cells_[row][column]);
      }
    }
  }
}

void Board::layJelly(int rows, int columns) const {
  const auto layOn = [this](const obj6_cuadrado* under) {
    if (under) owner_.spawn(kJelly, under->x, under->y, under->depth + kJellyDepth);
  };
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Rows and columns are tested apart, which gives corners their second jelly. Top and bottom
      // share one test, so with 5 rows asked for on a board of 8, rows 3 and 4 still get one.
      if (row < rows || row >= rows_ - rows) layOn(cell(column, row));
      if (column < columns || column >= kColumns - columns) layOn(cell(column, row));
    }
  }
}

void Board::makeCandies() const {
  for (const obj6_cuadradoCreador& spawner : owner_.all<obj6_cuadradoCreador>()) {
    // A candy that holds the spawner cell always lies in its chute, which saves the search.
    if (spawner.miDulce) continue;
    // The chute reaches 50 above the spawner and a new candy starts 41 above it, so that candy
    // blocks the next until it has moved on.
    const Rect chute{spawner.x - 10, spawner.y - 50, spawner.x + 10, spawner.y};
    if (!owner_.all<obj6_dulce>().hit(chute)) {
      owner_.spawn<obj6_dulce>(spawner.x, spawner.y + kUp.y, spawner.depth - 1);
    }
  }
}

void Board::claimCells() const {
  const Instances<obj6_dulce> candies = owner_.all<obj6_dulce>();
  // Heads are fed only when no candy is on its way, and before the others fall, so they have the
  // first choice.
  if (!candies.find([](const obj6_dulce& candy) { return !candy.hasArrived(); })) feedColumnHeads();
  for (obj6_dulce& candy : candies) {
    if (!candy.hasArrived()) continue;
    obj6_cuadrado* under = cellAt(candy.position() + kDown);
    if (under && !under->miDulce) candy.claim(*under);
  }
}

// An empty column head takes the candy at its upper right, or else the one at its upper left.
void Board::feedColumnHeads() const {
  const Instances<obj6_dulce> candies = owner_.all<obj6_dulce>();
  for (const Handle<obj6_cuadrado>& head : columnHeads_) {
    if (head->miDulce) continue;
    obj6_dulce* candy = candies.hit(head->position() + kUp + kRight);
    if (!candy) candy = candies.hit(head->position() + kUp + kLeft);
    if (candy) candy->claim(*head);
  }
}

bool Board::moveCandies() const {
  bool moved = false;
  // The |= does not stop at the first candy that moves; a short-circuiting || would leave the rest
  // standing.
  for (obj6_dulce& candy : owner_.all<obj6_dulce>()) moved |= candy.travel();
  return moved;
}

std::vector<Group> Board::findGroups() const {
  std::vector<Group> groups;
  std::array<std::array<bool, kColumns>, kRows> visited{};
  Group joined;
  const auto join = [&](const auto& self, int column, int row, ColourKey colour) -> void {
    const obj6_cuadrado* place = cell(column, row);
    if (!place || visited[row][column] || !place->miDulce || place->miDulce->miColor != colour) return;
    // Marked before the calls below, or two neighbours would call each other without end.
    visited[row][column] = true;
    joined.push_back(place->miDulce.get());
    self(self, column - 1, row, colour);
    self(self, column, row - 1, colour);
    self(self, column + 1, row, colour);
    self(self, column, row + 1, colour);
  };
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const obj6_cuadrado* place = cell(column, row);
      if (!place || !place->miDulce || place->miDulce->isBlock()) continue;
      joined.clear();
      join(join, column, row, place->miDulce->miColor);
      // A start that was already visited leaves joined empty, so each group is listed once. In a
      // row of red, red, blue, red only the first two make a group.
      if (joined.size() >= 2) groups.push_back(joined);
    }
  }
  return groups;
}

obj6_cuadrado* Board::cell(int column, int row) const {
  const bool inside = column >= 0 && column < kColumns && row >= 0 && row < rows_;
  return inside ? cells_[row][column].get() : nullptr;
}

obj6_cuadrado* Board::cellAt(Vec2 point) const {
  const Vec2 offset = point - origin_;
  // Rounds to the nearest cell: 0.4 of a pitch left of the first column is still column 0, while
  // 0.6 gives -1 and so no cell.
  return cell(int(std::lround(offset.x / kPitchX)), int(std::lround(offset.y / kPitchY)));
}

std::string Board::describe() const {
  std::string text;
  int entries = 0;
  for (const obj6_cuadrado& place : owner_.all<obj6_cuadrado>()) {
    text += place.kindName() + " " + std::to_string(int(place.x)) + " " + std::to_string(int(place.y)) + ";";
    if (++entries % kEntriesPerLine == 0) text += '\n';
  }
  return text;
}

}  // namespace zorvi::candy
