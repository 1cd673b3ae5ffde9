// The pet on its broom, with its shield.
#pragma once

#include "games/flight/glide.h"
#include "games/frame/coin_sounds.h"
#include "platform/game.h"

namespace zorvi::flight {

// The player: it climbs while a finger is down. Hoops give it a point, some life, a boost and a shield.
class obj9_monitoprincipal : public Instance {
 public:
  static constexpr double kCeiling = -300, kFloor = 550;

  void create() override;
  void update() override;

  const Glide& glide() const { return glide_; }
  bool shielded() const { return above(shield_->alpha, 0); }
  // It spins and falls from now on.
  void knockDown() { choco_ = true; }
  // Ends the run.
  void die() { murio_ = true; }
  int ganomonedas() const { return ganomonedas_; }

 private:
  void meetBalls();
  void passHoops();
  void takeCoin();

  Glide glide_;
  Handle<> shield_;
  bool choco_ = false, murio_ = false;
  bool unavezpasos_ = false, unavezescala_ = false;  // this boost has given its point, and its life
  bool unavezgolpesonido_ = false;
  double girochoco_ = 0;
  int ganomonedas_ = 0;
  CoinSounds coinSounds_;
};

void addFlyer(Content& content);

}  // namespace zorvi::flight
