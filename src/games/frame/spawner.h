// An endless world is laid ahead of the camera and cleared behind it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/game.h"

namespace zorvi {

inline constexpr double kKeptBehindCamera = 2000;

// Comes due each time the camera passes another multiple of its spacing, at most once a frame.
struct Spawner {
  double spacing = 0;
  int next = 0;

  // The number of the batch to lay in this frame, if one is due.
  std::optional<int> due(double cameraX) {
    if (cameraX / spacing < next) return std::nullopt;
    return next++;
  }
};

// A piece, or a row of `count` like it, `spacing` apart.
struct PieceRow {
  Placement first;
  int count = 1;
  double spacing = 0;
};

// Creates the pieces, `shift` to the right of where their rows put them.
inline void lay(World& world, std::span<const PieceRow> rows, double shift = 0) {
  for (const PieceRow& row : rows) {
    Placement piece = row.first;
    for (int index = 0; index < row.count; ++index) {
      piece.x = row.first.x + shift + row.spacing * index;
      world.spawn(piece);
    }
  }
}

// Removes the members of a family that lie too far behind the camera.
inline void cullBehind(const World& world, std::string_view family, double cameraX) {
  for (Instance& piece : world.all(family)) {
    if (piece.x < cameraX - kKeptBehindCamera) piece.destroy();
  }
}

}  // namespace zorvi
