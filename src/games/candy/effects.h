// What shows for a moment over the board and never holds it still.
#pragma once

#include "games/levels/rainbow_flash.h"

namespace zorvi::candy {

// The points award: raises the score and shows the amount at a point.
void efecto_j6_puntos(const Instance& caller, Vec2 point, int amount, Colour colour);

// An awarded amount, which drifts up and fades.
class obj6_efectoNumero : public Instance {
 public:
  obj6_efectoNumero(int amount, Colour colour) : miNumero_(amount), miColor_(colour) {}
  void update() override;
  void draw(Canvas& canvas) override;

 private:
  int miNumero_;
  Colour miColor_;
  int conteo_ = 0;
};

// The candy pop: a removed candy's picture, shrinking amid sugar crumbs. It clears the jelly it touches.
class obj6_muerteDulce : public Instance {
 public:
  void copyPicture(const Instance& candy);
  void update() override;
  void draw(Canvas& canvas) override;

 private:
  int age_ = 0;
};

// The rainbow flash around a new special.
class obj6_efectoDulces : public RainbowFlash {
 public:
  obj6_efectoDulces() : RainbowFlash({.fromScale = 4, .step = 0.1}) {}
};

// The swirl of a vortex that goes off.
class obj6_efectoVortice : public Instance {
 public:
  void create() override { setScale(0.6); }
  void update() override;

 private:
  int conteo_ = 0;
};

}  // namespace zorvi::candy
