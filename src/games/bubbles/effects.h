#pragma once

#include "games/bubbles/ball.h"

namespace zorvi::bubbles {

// One frame of a fall at a speed that grows. The piece is removed once it is below the screen.
void fall(Instance& piece, double& vly);
// Throws four shards of a ball's colour.
void shatter(const Marble& ball);

// Adds the shard and the rainbow flash.
void addEffects(Content& content);

}  // namespace zorvi::bubbles
