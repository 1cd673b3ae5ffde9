#pragma once

#include "games/frame/ending.h"
#include "games/frame/record.h"
#include "games/stairs/staircase.h"

namespace zorvi::stairs {

// The run's controller: it builds the hall and the stair, judges taps, keeps the score and ends the run.
class obj4_creadorobjetos : public Instance {
 public:
  obj4_creadorobjetos();
  void create() override;
  void update() override;
  void drawOverlay(Canvas& canvas) override;

  int pasos4 = 0;       // the score
  int ganomonedas = 0;  // the coins picked up
  bool murio = false;   // the run is over, though nothing stops under the panel

 private:
  void tendHall(double cameraHeight);
  void judgeTap();

  std::optional<Record> record_;
  RunEnding ending_;
  Staircase staircase_;
  int seguido_ = 0;           // perfect fixes in a row
  int distanciaparedes_ = 0;  // the wall sets made
  bool crearmuriounavez_ = false;
};

void addRun(Content& content);

}  // namespace zorvi::stairs
