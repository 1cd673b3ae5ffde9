/*
 * Lays scenery by spawning kinds from tables of height, depth and scale. The constructor places a
 * first stretch, and extend() then asks a spawner for each row and group whether the camera has
 * come far enough for the next one. Rows and towers are placed from their number, so their
 * distances stay exact however the camera moves; walls, trees and houses are placed from the
 * camera's x.
 */
#include "games/thief/street.h"

namespace zorvi::thief {
namespace {

// A kind of scenery, and where it stands.
struct Scenery {
  const char* kind;
  // Larger depths lie farther back, from the pavement at 0 to the sky at 301.
  double y, depth, scale = 1;
};
constexpr Scenery kPavement{"obj8_calle", 492, 0};
constexpr Scenery kSkyline{"obj8_fondo1", 545, 300, 1.5};
constexpr Scenery kSunset{"obj8_fondo2", 300, 301, 1.64};
constexpr Scenery kStars{"obj8_fondo3", 50, 301, 1.64};
constexpr Scenery kFactory{"obj8_fabrica", 500, 200, 1.5};
constexpr Scenery kTower{"obj8_torre1", 100, 50}, kPost{"obj8_baseposte", 170, 50},
    kCable{"obj8_cable", 100, 50};
constexpr Scenery kLamp{"obj8_farol", 440, 1};
constexpr Scenery kPillar{"obj8_pilar", 455, 99, 1.2}, kPanel{"obj8_pared1", 455, 100, 1.2};
constexpr Scenery kTree1{"obj8_arbol1", 410, 2}, kTree2{"obj8_arbol2", 410, 2};
constexpr Scenery kHouse1{"obj8_casa1", 440, 10}, kHouse2{"obj8_casa2", 440, 10},
    kHouse3{"obj8_casa3", 440, 10};

// A kind that stands at even distances, and the x of its last piece in the first stretch.
struct Row {
  Scenery scenery;
  double spacing, last;
};
constexpr Row kPavementRow{kPavement, 150, 1480}, kSkylineRow{kSkyline, 148, 1562};
constexpr Row kSunsetRow{kSunset, 175, 1410}, kStarsRow{kStars, 140, 1470}, kFactoryRow{kFactory, 500, 1800};
constexpr std::array kEvenRows{kPavementRow, kSkylineRow, kSunsetRow, kStarsRow, kFactoryRow};

constexpr std::array<std::array<Scenery, 3>, 3> kHouseOrders{
    {{kHouse1, kHouse2, kHouse3}, {kHouse3, kHouse2, kHouse1}, {kHouse2, kHouse1, kHouse3}}};
constexpr double kHouseSpacing = 500;
constexpr int kPosts = 5;
constexpr double kPostHeight = 70;
constexpr int kWallEvery = 120;

// Returns the new piece, so that callers can shift, flip or freeze it after the spawn.
Instance& place(World& world, const Scenery& scenery, double x) {
  return world.spawn({scenery.kind, x, scenery.y, scenery.depth, scenery.scale, scenery.scale});
}

void place(World& world, const Scenery& scenery, double from, std::initializer_list<double> offsets) {
  for (const double offset : offsets) place(world, scenery, from + offset);
}

// Neighbours in a row show their picture's frames in turn, and so make one long view.
void place(World& world, const Row& row, double x) {
  Instance& piece = place(world, row.scenery, x);
  // Counts pieces from the row's last one: pavement at 1330 gives (1330 - 1480) / 150 = -1, which
  // wrap() brings into the frame range. Rounding allows for skyline pieces that stand a little off
  // their 148 spacing: 390 gives about -7.9, taken as -8.
  piece.holdFrame(wrap(std::round((x - row.last) / row.spacing), piece.frameCount()));
}

void placeTower(World& world, double x) {
  place(world, kTower, x);
  // The posts stand 70 apart, from y 170 down to 450.
  for (int post = 0; post < kPosts; ++post) place(world, kPost, x).y += kPostHeight * post;
}

void placeCable(World& world, double x) {
  for (const double side : {1, -1}) place(world, kCable, x).xscale = side;
}

void placeHouses(World& world, const std::array<Scenery, 3>& houses, double x) {
  for (const Scenery& house : houses) {
    place(world, house, x);
    x += kHouseSpacing;
  }
}

void layFirstStretch(World& world) {
  const auto fill = [&](const Row& row, int pieces) {
    // Works forward to the row's last x: 11 pavement pieces run from -20 to 1480, and extend()
    // goes on at 1630.
    for (int behind = pieces - 1; behind >= 0; --behind) place(world, row, row.last - row.spacing * behind);
  };
  fill(kPavementRow, 11);
  for (const double x : {-350, -202, -54, 94, 248, 390, 538, 686, 828, 970, 1118, 1266, 1414, 1562}) {
    place(world, kSkylineRow, x);
  }
  fill(kSunsetRow, 11);
  fill(kStarsRow, 14);
  place(world, kTree2, 300);
  place(world, kTree1, 600).y = 415;
  for (const double x : {30, 560, 1090}) placeTower(world, x);
  for (const double x : {300, 830}) placeCable(world, x);
  place(world, kPillar, 0, {240, 1140, 1240, 1610, 1740, 2110});
  place(world, kPanel, 0, {250, 420, 590, 760, 930, 1250, 1420, 1750, 1920});
  place(world, kFactory, 0, {0, 700, 1200, 1800});
  placeHouses(world, kHouseOrders[0], 500);
  place(world, kLamp, 1000);
}

}  // namespace

Street::Street(Game& game) : world_(game.world()), random_(game.random()) {
  // rows_ and kEvenRows are paired by index, so their sizes must agree. The spawners start at
  // piece 1 because piece 0, at the row's last x, belongs to the first stretch.
  static_assert(kEvenRows.size() == kRows);
  for (std::size_t row = 0; row < kRows; ++row) rows_[row] = {kEvenRows[row].spacing, 1};
  layFirstStretch(world_);
}

void Street::extend(double cameraX) {
  for (std::size_t index = 0; index < kRows; ++index) {
    const Row& row = kEvenRows[index];
    // One call lays at most one piece of each row.
    if (const auto piece = rows_[index].due(cameraX)) place(world_, row, row.last + row.spacing * *piece);
  }
  extendTowers(cameraX);
  extendWalls(cameraX);
  extendTrees(cameraX);
  extendHouses(cameraX);
}

void Street::extendTowers(double cameraX) {
  const auto group = towers_.due(cameraX);
  if (!group) return;
  // Group 1 starts from 1060, so its towers stand at 2090, 2620 and 3150.
  const double from = towers_.spacing * *group;
  for (const double offset : {1030, 1560, 2090}) placeTower(world_, from + offset);
  for (const double offset : {1300, 1830}) placeCable(world_, from + offset);
  place(world_, kLamp, from + 1300);
}

// A long wall waits for the camera to reach its mark; a short one that comes too early is left out.
void Street::extendWalls(double cameraX) {
  // This counts calls, not distance. From -11, the first choice falls on the 131st call and the
  // next ones every 120. A new choice replaces a long wall that is still waiting.
  if (++conteo_pared >= kWallEvery) {
    conteo_pared = 0;
    combinacionpared = random_.choose({Wall::longWall, Wall::shortWall});
  }
  if (combinacionpared == Wall::longWall && walls_.due(cameraX)) {
    place(world_, kPillar, cameraX, {1240, 2145});
    place(world_, kPanel, cameraX, {1250, 1420, 1590, 1760, 1930});
    combinacionpared = Wall::none;
  } else if (combinacionpared == Wall::shortWall) {
    if (walls_.due(cameraX)) {
      place(world_, kPillar, cameraX, {1240, 1610});
      place(world_, kPanel, cameraX, {1250, 1420});
    } else {
      // Gives up this mark, so the next wall is measured against the one after it.
      ++walls_.next;
    }
    combinacionpared = Wall::none;
  }
}

void Street::extendTrees(double cameraX) {
  struct Group {
    const Scenery* first;
    const Scenery* second;
  };
  // A null second stands for a lone tree.
  static constexpr std::array<Group, 5> kGroups{
      {{&kTree2, &kTree1}, {&kTree2, &kTree1}, {&kTree2, nullptr}, {&kTree1, nullptr}, {&kTree1, &kTree1}}};
  if (!trees_.due(cameraX)) return;
  const Group& group = random_.pick(kGroups);
  place(world_, *group.first, cameraX + 1200);
  if (group.second) place(world_, *group.second, cameraX + 1500);
}

void Street::extendHouses(double cameraX) {
  // Three houses 500 apart fill the 1500 between one group and the next.
  if (houses_.due(cameraX)) placeHouses(world_, random_.pick(kHouseOrders), cameraX + 1500);
}

}  // namespace zorvi::thief
