#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/candy/layouts.h"
#include "games/candy/pieces.h"

namespace zorvi::candy {

// Two or more candies joined through neighbours of their own colour key. Good for the running handler.
using Group = std::vector<obj6_dulce*>;

// The cells of a stage on their lattice, and the way candies fill them.
class Board {
 public:
  explicit Board(const Instance& owner) : owner_(owner) {}

  // Builds the cells of a layout at the owner's depth.
  void create_j6(int layout);
  // Lays jelly on the outermost rows and columns. A cell that lies in both gets two.
  void layJelly(int rows, int columns) const;

  // Lets every spawner cell with room above it make a candy.
  void makeCandies() const;
  // Lets resting candies claim the cells that they can slide or fall into.
  void claimCells() const;
  // Moves every candy towards its cell. Tells whether any moved.
  bool moveCandies() const;

  // The groups of a board at rest.
  std::vector<Group> findGroups() const;

  // The cell at a place of the lattice, or none.
  obj6_cuadrado* cell(int column, int row) const;
  // One entry for each cell, for a developer who has arranged a board by hand.
  std::string describe() const;

 private:
  obj6_cuadrado* cellAt(Vec2 point) const;
  void feedColumnHeads() const;

  const Instance& owner_;
  Vec2 origin_;
  int rows_ = 0;
  std::array<std::array<Handle<obj6_cuadrado>, kColumns>, kRows> cells_{};
  std::vector<Handle<obj6_cuadrado>> columnHeads_;  // plain cells with no cell above them
};

}  // namespace zorvi::candy
