#pragma once

#include "games/frame/spawner.h"

namespace zorvi::forest {

// Lays the forest: its opening stretch at once, and the rest ahead of the camera.
class Scenery {
 public:
  static void layOpening(World& world);
  void layAhead(Game& game, double cameraX);

 private:
  Spawner slabs_{450}, hills_{200}, tiles_{112}, skies_{310};
  Spawner nearTrees_{1300}, nearBushes_{1100}, farTrees_{1400};
  Spawner ponds_{2000, 1};
};

void addScenery(Content& content);

}  // namespace zorvi::forest
