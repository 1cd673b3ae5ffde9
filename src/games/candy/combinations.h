// What specials make when they are tapped side by side.
#pragma once

#include "games/candy/board.h"
#include "games/candy/powers.h"

namespace zorvi::candy {

// Makes the outcome of a group of specials at the tapped point, from the depth of `maker`.
void combine(const Instance& maker, Vec2 point, const Group& specials);

// A rainbow charge that swells, releases its power once, and lingers for a moment.
class Charge : public obj6_Poderes {
 public:
  void create() override { setScale(0); }
  void draw(Canvas& canvas) override;

 private:
  virtual void release() const = 0;

  int hue_ = 0;
  int conteo_ = 0;  // frames at full size
};

// Line and bomb: three rows and three columns.
class obj6_efectoLineaCruz : public Charge {
  void release() const override;
};

// Two bombs: one wide blast.
class obj6_efectoBombaBomba : public Charge {
  void release() const override;
};

// Two vortices: a long wind-up, then a blast over the whole board.
class obj6_efectoVorticeVortice : public obj6_Poderes {
 public:
  void create() override { setScale(0); }
  void update() override;
  void draw(Canvas& canvas) override;

 private:
  int hue_ = 0;
  int conteo_ = 0;  // frames at full size
};

}  // namespace zorvi::candy
