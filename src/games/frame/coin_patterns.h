// The figures in which coins hang in the air.
#pragma once

#include <string_view>
#include <vector>

#include "platform/game.h"

namespace zorvi {

using CoinPattern = std::vector<Vec2>;

const CoinPattern& anyCoinPattern(Random& random);
// How far above its place a pattern hangs.
double anyCoinLift(Random& random);
// Hangs a pattern of coins out of sight ahead of the camera.
void hangCoins(World& world, std::string_view kind, double scale, const CoinPattern& pattern, double cameraX,
               double lift);

}  // namespace zorvi
