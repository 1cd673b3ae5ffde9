// What an outfit may hold: for all that reads one, or a piece of one, from a file.
#pragma once

#include <array>
#include <string_view>

#include "core/player/outfit.h"

namespace zorvi {

inline constexpr int kLastBodyColour = 8;
// What the file holds as the colours of a piece that was taken off.
inline constexpr double kTakenOff = -1;

// ropa.dat keeps a piece as an array: the row, then each colour followed by its black flag.
struct PieceRow {
  std::string_view name;
  WornPiece Outfit::*piece;
  int firstRow, lastRow, colours;
};
inline constexpr std::array<PieceRow, 8> kPieces{{
    {"varLentes", &Outfit::varLentes, 1, 5, 1},
    {"varRopa", &Outfit::varRopa, 0, 9, 2},
    {"varTraje", &Outfit::varTraje, 0, 5, 1},
    {"varSombrero", &Outfit::varSombrero, 1, 10, 2},
    {"varSombreroM", &Outfit::varSombreroM, 1, 10, 2},
    {"varPestanhas", &Outfit::varPestanhas, 1, 3, 0},
    {"varBarba", &Outfit::varBarba, 0, 8, 1},
    {"varCollar", &Outfit::varCollar, 1, 6, 1},
}};

constexpr bool isColourValue(double value) {
  return value == kBlackColour || (value >= -0.5 && value <= 0.5);
}

}  // namespace zorvi
