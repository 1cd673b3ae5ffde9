#pragma once

#include "games/frame/spawner.h"

namespace zorvi::flight {

// The hoops, balls and coins in the pet's way.
class FlightCourse {
 public:
  // Lays the first two hoops.
  static void open(World& world);
  // Lays what has come due ahead of the camera.
  void extend(Game& game, double cameraX);

 private:
  Spawner hoops_{1000, 1}, coins_{6000, 1};
};

}  // namespace zorvi::flight
