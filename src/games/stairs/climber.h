#pragma once

#include "games/stairs/hall.h"

namespace zorvi::stairs {

// The pet on the stair. It walks on by itself, hops round at the landings, and drops where nothing bears it.
class obj4_monitoprincipal : public HallPiece {
 public:
  void create() override;
  void update() override;
  void draw(Canvas& canvas) override;

  // The one that it is on, counted from 0 at the foot of the stair.
  int flight() const { return flight_; }

 private:
  void walk();
  void turn(double hop);

  double xx_ = 1;  // its walking direction
  Vec2 shown_;     // trails its position, so that hops and steps look smooth
  double stride_ = 0;
  int flight_ = 0;
};

}  // namespace zorvi::stairs
