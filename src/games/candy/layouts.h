#pragma once

#include <array>
#include <string_view>

namespace zorvi::candy {

inline constexpr int kLayoutCount = 20;
inline constexpr int kColumns = 9;
inline constexpr int kRows = 12;  // at most
inline constexpr int kPitchX = 42;
inline constexpr int kPitchY = 40;

// The shape of a board: where column 0 of row 0 lies in the room, and a picture of its rows in
// which S is a spawner cell, o a cell and a dot nothing.
struct Layout {
  int originX;
  int originY;
  std::array<std::string_view, kRows> rows;
};

// The layout of a number from 1 to kLayoutCount.
const Layout& boardLayout(int number);

}  // namespace zorvi::candy
