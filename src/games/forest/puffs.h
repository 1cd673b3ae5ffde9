// Dust: the runner's trail, what the traps throw up, and the burst that ends a run.
#pragma once

#include <cstdint>

#include "platform/game.h"

namespace zorvi::forest {

enum class Puff : std::uint8_t { small, medium, large };

Instance& throwPuff(World& world, Puff size, Vec2 at);

void addPuffs(Content& content);

}  // namespace zorvi::forest
