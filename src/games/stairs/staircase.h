#pragma once

#include <deque>

#include "games/stairs/step.h"

namespace zorvi::stairs {

// Where the room places the pet. The stair is built ahead of the pet as measured from here.
inline constexpr double kPetPlacedHeight = 427;

// The endless stair: built a storey of four flights at a time, and fixed step by step from the bottom.
class Staircase {
 public:
  // Builds the next segment if the pet has climbed far enough.
  void grow(World& world, double petHeight);
  // The step that moves: none after a miss, nor while every built step is fixed.
  obj4_rejaclara* active() const;
  // Fixes the active step, and sets the next one moving.
  void fixActive(double belowRest);

 private:
  void buildSegment(World& world);
  void activateNext();

  std::deque<Handle<obj4_rejaclara>> reja_;  // the steps not yet fixed, lowest first
  int miNumero_ = 0;                         // of the next step to make
  int distanciarejas_ = 0;                   // the segments built
};

}  // namespace zorvi::stairs
