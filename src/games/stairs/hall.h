// The hall that the stair winds through: its walls, portraits and chandeliers.
#pragma once

#include "platform/game.h"

namespace zorvi::stairs {

// The stair and the walls repeat after this height.
inline constexpr double kStorey = 620;
// The camera takes in this much more width than the screen's shape would, so that whole flights show.
inline constexpr double kWideView = 1.5;

// Something seen in the hall. It is drawn as much wider as the camera squeezes it, and so keeps its shape.
class HallPiece : public Instance {
 public:
  void draw(Canvas& canvas) override { canvas.draw(*this, widened()); }

 protected:
  Look widened() const;
};

// Makes the wall set of a storey, counted upward from 0.
void makeWallSet(World& world, int storey);

void addHall(Content& content);

}  // namespace zorvi::stairs
