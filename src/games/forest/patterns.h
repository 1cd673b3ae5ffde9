// The layouts in which traps come.
#pragma once

#include "platform/game.h"

namespace zorvi::forest {

inline constexpr int kPatternCount = 29;

// Lays a pattern's traps, from 1000 to at most 2100 px ahead of the runner.
void layPattern(Game& game, int number, double runnerX);

}  // namespace zorvi::forest
