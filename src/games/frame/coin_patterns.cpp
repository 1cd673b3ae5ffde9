/*
 * Holds a fixed table of coin figures, picks one at random, picks a height for it, and spawns its
 * coins. The caller keeps the two picks and passes them to `hangCoins`, which makes no random
 * choice itself. The picked pattern is a reference into the table, so nothing is copied.
 */
#include "games/frame/coin_patterns.h"

#include <array>

namespace zorvi {
namespace {

constexpr double kCoinsAhead = 1200, kCoinDepth = -1;

// clang-format off
const std::array<CoinPattern, 10> kCoinPatterns{{
    {{496, 300}, {530, 255}, {576, 255}, {608, 300}},
    {{496, 300}, {496, 200}, {540, 250}, {540, 350}, {590, 300},
     {590, 200}, {640, 250}, {640, 350}, {685, 300}, {685, 200}},
    {{496, 300}, {530, 255}, {576, 255}, {625, 255}, {655, 300}},
    {{496, 300}, {540, 300}, {586, 300}},
    {{496, 300}, {496, 250}},
    {{496, 300}, {496, 350}},
    {{496, 300}, {496, 250}, {496, 200}, {545, 300}, {545, 250}, {545, 200}, {595, 300}, {595, 250}, {595, 200}},
    {{496, 300}, {496, 350}, {544, 300}, {544, 350}},
    {{496, 300}, {496, 350}, {544, 300}, {544, 350}, {594, 300}, {594, 350}, {644, 300}, {644, 350}},
    {{496, 300}, {496, 250}, {544, 250}, {544, 200}, {594, 250}, {594, 200}, {640, 300}, {640, 250}},
}};
// clang-format on

}  // namespace

const CoinPattern& anyCoinPattern(Random& random) { return random.pick(kCoinPatterns); }

double anyCoinLift(Random& random) { return random.choose({100, 150, 200}); }

void hangCoins(World& world, std::string_view kind, double scale, const CoinPattern& pattern, double cameraX,
               double lift) {
  // With the camera at 0 and a lift of 100, the coin {496, 300} lands at x = 0 + 1200 + 496 = 1696
  // and y = 300 - 100 = 200.
  for (const Vec2 at : pattern)
    world.spawn(kind, cameraX + kCoinsAhead + at.x, at.y - lift, kCoinDepth).setScale(scale);
}

}  // namespace zorvi
