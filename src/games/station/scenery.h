// The station itself: floor, arches, ceiling, pipes, lamps and the cavern behind them.
#pragma once

#include <span>

#include "games/frame/spawner.h"

namespace zorvi::station {

// The family of everything that is cleared away behind the camera.
inline constexpr const char* kWorldPieces = "obj3_padreobjetos";

void addScenery(Content& content);

// Lays the scenery of the first screens.
void layFirstStretch(World& world);

// A stretch of scenery that is laid again at each of its spawner's batches, one spacing further on.
class SceneryBand {
 public:
  static SceneryBand floor();
  static SceneryBand arches();
  static SceneryBand backWall();
  static SceneryBand nearPipes();

  // True if a batch was due.
  bool extend(World& world, double cameraX);

 private:
  SceneryBand(Spawner spawner, std::span<const PieceRow> firstBatch)
      : spawner_(spawner), firstBatch_(firstBatch) {}

  Spawner spawner_;
  std::span<const PieceRow> firstBatch_;
  int batches_ = 0;
};

}  // namespace zorvi::station
