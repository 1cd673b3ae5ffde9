#pragma once

#include <array>

#include "games/frame/spawner.h"

namespace zorvi::thief {

// The street's scenery: it lays the first stretch, and goes on laying ahead of the camera.
class Street {
 public:
  explicit Street(Game& game);

  // Call in every frame update.
  void extend(double cameraX);

 private:
  enum class Wall : std::uint8_t { none, longWall, shortWall };
  static constexpr std::size_t kRows = 5;

  void extendTowers(double cameraX);
  void extendWalls(double cameraX);
  void extendTrees(double cameraX);
  void extendHouses(double cameraX);

  World& world_;
  Random& random_;
  std::array<Spawner, kRows> rows_;  // the kinds that stand at even distances
  Spawner towers_{1060, 1}, walls_{500, 1}, trees_{1200, 1}, houses_{1500, 1};
  Wall combinacionpared = Wall::none;
  int conteo_pared = -11;
};

}  // namespace zorvi::thief
