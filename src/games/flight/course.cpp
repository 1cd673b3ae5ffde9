/*
 * Lays the hoops, balls and coins that the pet meets. FlightCourse::open puts two hoops at fixed
 * places; from then on extend asks one spawner about hoops and another about coins, and lays a
 * randomly picked pattern ahead of the camera when one is due. A ball has no spawner of its own:
 * it is thrown with each new hoop pattern.
 */
#include "games/flight/course.h"

#include "games/flight/hoop.h"
#include "games/frame/coin_patterns.h"

namespace zorvi::flight {
namespace {

using Pattern = std::vector<Vec2>;

// These are places in the world, because open lays them from x 0.
const Pattern kOpeningHoops{{800, 500}, {1500, 600}};

// The hoops' feet, from the camera's x.
const std::vector<Pattern> kHoopPatterns{
    {{1000, 500}, {1200, 450}},
    {{1000, 450}, {1200, 550}},
    {{1000, 650}, {1200, 750}},
    {{1000, 550}, {1200, 500}},
    {{1000, 550}, {1200, 600}},
    {{1000, 600}, {1200, 600}},
    {{1000, 700}, {1200, 700}},
    {{1000, 450}, {1200, 450}},
    {{1000, 450}},
    {{1000, 750}},
    {{1000, 500}, {1400, 450}},
    {{1000, 450}, {1400, 550}},
    {{1000, 650}, {1400, 750}},
    {{1000, 550}, {1400, 500}},
    {{1000, 550}, {1400, 600}},
    {{1000, 600}, {1400, 600}},
    {{1000, 700}, {1400, 700}},
    {{1000, 450}, {1400, 450}},
};

constexpr double kCoinScale = 0.4, kBallDepth = -7;

void layHoops(World& world, const Pattern& feet, double fromX) {
  for (const Vec2 foot : feet) world.spawn("obj9_argolla", fromX + foot.x, foot.y, kHoopDepth);
}

void throwBall(Game& game, double cameraX) {
  Random& random = game.random();
  game.world().spawn({random.choose({"obj9_bola", "obj9_bola2"}), cameraX + random.real(1000, 1400),
                      random.real(-100, 500), kBallDepth});
}

void dropCoins(Game& game, double cameraX) {
  const double lift = anyCoinLift(game.random());
  hangCoins(game.world(), "obj9_moneda", kCoinScale, anyCoinPattern(game.random()), cameraX, lift);
}

}  // namespace

void FlightCourse::open(World& world) { layHoops(world, kOpeningHoops, 0); }

void FlightCourse::extend(Game& game, double cameraX) {
  if (hoops_.due(cameraX)) {
    // With the camera at 2500, the pattern {1000, 500}, {1200, 450} puts feet at 3500 and 3700.
    layHoops(game.world(), game.random().pick(kHoopPatterns), cameraX);
    throwBall(game, cameraX);
  }
  if (coins_.due(cameraX)) dropCoins(game, cameraX);
}

}  // namespace zorvi::flight
