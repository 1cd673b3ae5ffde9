#pragma once

#include "games/flight/course.h"
#include "games/flight/scenery.h"
#include "games/frame/ending.h"

namespace zorvi::flight {

// A flight's controller: it lays the world ahead of the camera, shows the score and ends the run.
class obj9_creadorobjetos : public Instance {
 public:
  obj9_creadorobjetos();
  void create() override;
  void update() override;
  void drawOverlay(Canvas& canvas) override;

  bool murio = false;  // the run is over
  int pasos2 = 0;      // the score

 private:
  FlightScenery scenery_;
  FlightCourse course_;
  RunEnding ending_;
  int mejor_record2_ = 0;
};

// Adds the play room and all its kinds.
void addRun(Content& content);

}  // namespace zorvi::flight
