// What specials unleash. Lines and blasts only grow: the controller's hit pass clears what they touch.
#pragma once

#include "games/candy/pieces.h"

namespace zorvi::candy {

// What every candy that a power removes is worth.
inline constexpr int kPointsPerHit = 60;

// Sets off a special where it stands. The caller removes it afterwards.
void goOff(const obj6_dulce& special);

// The power family: while one of its members exists, the board holds still.
class obj6_Poderes : public Instance {};

// A power that clears whatever its shape touches.
class SweepingPower : public obj6_Poderes {};

// A line, which shoots along its row (angle 0) or its column (angle 90).
class obj6_PoderLineal : public SweepingPower {
 public:
  static constexpr double kHorizontal = 0, kVertical = 90;

  explicit obj6_PoderLineal(double heading) { angle = heading; }
  void create() override { audio().playOnce("sound_j6_linea"); }
  void update() override;
  void draw(Canvas& canvas) override;
};

// A blast, which swells to the scale `tamanho` and fades.
class obj6_PoderBomba : public SweepingPower {
 public:
  explicit obj6_PoderBomba(int tamanho) : tamanho_(tamanho) {}
  void create() override;
  void update() override;
  void draw(Canvas& canvas) override { canvas.additive().draw(*this); }

 private:
  int tamanho_;
};

// A beam from a vortex to one candy, which it strikes when its animation ends.
class obj6_PoderVortice : public obj6_Poderes {
 public:
  explicit obj6_PoderVortice(obj6_dulce* target) : miDulce_(target), aim_(target->position()) {}
  void update() override;
  void draw(Canvas& canvas) override;

 private:
  void strike(obj6_dulce& target) const;

  Handle<obj6_dulce> miDulce_;
  Vec2 aim_;
};

}  // namespace zorvi::candy
