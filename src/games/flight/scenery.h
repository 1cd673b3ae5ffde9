#pragma once

#include <vector>

#include "games/frame/spawner.h"

namespace zorvi::flight {

// The sky, mountains, towers and wall behind and below the course.
class FlightScenery {
 public:
  // Lays the opening stretch.
  void open(World& world);
  // Lays what has come due ahead of the camera.
  void extend(Game& game, double cameraX);

 private:
  std::vector<Spawner> spawners_;  // one for each strand of the scenery
};

void addFlightScenery(Content& content);

}  // namespace zorvi::flight
