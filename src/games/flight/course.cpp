#include "games/flight/course.h"

#include "games/flight/hoop.h"

namespace zorvi::flight {
namespace {

using Pattern = std::vector<Vec2>;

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

constexpr double kCoinsAhead = 1200, kCoinDepth = -1, kCoinScale = 0.4, kBallDepth = -7;
const std::vector<Pattern> kCoinPatterns{
    {{496, 300}, {530, 255}, {576, 255}, {608, 300}},
    {{496, 300},
     {496, 200},
     {540, 250},
     {540, 350},
     {590, 300},
     {590, 200},
     {640, 250},
     {640, 350},
     {685, 300},
     {685, 200}},
    {{496, 300}, {530, 255}, {576, 255}, {625, 255}, {655, 300}},
    {{496, 300}, {540, 300}, {586, 300}},
    {{496, 300}, {496, 250}},
    {{496, 300}, {496, 350}},
    {{496, 300},
     {496, 250},
     {496, 200},
     {545, 300},
     {545, 250},
     {545, 200},
     {595, 300},
     {595, 250},
     {595, 200}},
    {{496, 300}, {496, 350}, {544, 300}, {544, 350}},
    {{496, 300}, {496, 350}, {544, 300}, {544, 350}, {594, 300}, {594, 350}, {644, 300}, {644, 350}},
    {{496, 300}, {496, 250}, {544, 250}, {544, 200}, {594, 250}, {594, 200}, {640, 300}, {640, 250}},
};

void layHoops(World& world, const Pattern& feet, double fromX) {
  for (const Vec2 foot : feet) world.spawn("obj9_argolla", fromX + foot.x, foot.y, kHoopDepth);
}

void throwBall(Game& game, double cameraX) {
  Random& random = game.random();
  game.world().spawn({random.choose({"obj9_bola", "obj9_bola2"}), cameraX + random.real(1000, 1400),
                      random.real(-100, 500), kBallDepth});
}

void dropCoins(Game& game, double cameraX) {
  const double lift = game.random().choose({100, 150, 200});
  for (const Vec2 at : game.random().pick(kCoinPatterns)) {
    game.world()
        .spawn("obj9_moneda", cameraX + kCoinsAhead + at.x, at.y - lift, kCoinDepth)
        .setScale(kCoinScale);
  }
}

}  // namespace

void FlightCourse::open(World& world) { layHoops(world, kOpeningHoops, 0); }

void FlightCourse::extend(Game& game, double cameraX) {
  if (hoops_.due(cameraX)) {
    layHoops(game.world(), game.random().pick(kHoopPatterns), cameraX);
    throwBall(game, cameraX);
  }
  if (coins_.due(cameraX)) dropCoins(game, cameraX);
}

}  // namespace zorvi::flight
