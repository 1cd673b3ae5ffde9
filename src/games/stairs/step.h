#pragma once

#include <cstdint>

#include "core/swing.h"
#include "games/stairs/climber.h"

namespace zorvi::stairs {

inline constexpr double kStepScale = 0.51;
inline constexpr int kStepsPerFlight = 10;

// One step of the stair. It waits for its turn, bobs about its rest height, and bears the pet once fixed.
class obj4_rejaclara : public HallPiece {
 public:
  enum class State : std::uint8_t { waiting, active, fixed, missed };

  // `facing` is 1 in a flight that climbs to the right, and -1 in one that climbs to the left.
  obj4_rejaclara(int number, double facing) : miNumero(number), facing_(facing) {}
  void create() override;
  void update() override;
  void draw(Canvas& canvas) override;

  // The flight that passes over the pet's head would hide it, so the pet draws those steps behind itself.
  bool isOverhead() const;
  void paint(Canvas& canvas) const;

  State state() const { return state_; }
  double restHeight() const { return restHeight_; }
  // How far it is below its rest height.
  double offset() const { return y - restHeight_; }

  void activate() { state_ = State::active; }
  void fix(double belowRest = 0);
  void miss() { state_ = State::missed; }

  const int miNumero;

 private:
  double facing_;
  Handle<obj4_monitoprincipal> pet_;
  State state_ = State::waiting;
  double restHeight_ = 0;
  Swing bob_;
};

// Makes the unseen piece that carries the pet through a turn.
void makeLandingPiece(World& world, Vec2 at, double depth);

void addSteps(Content& content);

}  // namespace zorvi::stairs
