#pragma once

#include <array>

#include "games/forest/tables.h"
#include "games/frame/coin_sounds.h"
#include "platform/game.h"

namespace zorvi::forest {

// How fast the runner goes, in pixels a frame. Each cloud is quicker to speed up and to brake than the last.
struct Pace {
  double maxcorriendo = 18, maxcaminando = 4;
  double accvelocidad = 0.5;  // gained in a held frame, and lost in any other

  static Pace withCloud(int cloud) { return {19.0 + cloud, 3.8 - 0.2 * cloud, 0.7 + 0.2 * cloud}; }

  // The speed after one more frame.
  double next(double speed, bool held) const {
    if (held) return below(speed, maxcorriendo) ? speed + accvelocidad : speed;
    return atLeast(speed, maxcaminando) ? speed - accvelocidad : speed;
  }
};

// The pet on the forest path. It runs while the screen is held and walks otherwise; it cannot stop or jump.
class obj0_monitoprincipal : public Instance {
 public:
  void create() override;
  void update() override;
  void draw(Canvas& canvas) override;

  Pace pace;
  double velocidad = 5;
  bool murio = false;    // it has touched a trap
  bool yamurio = false;  // it has vanished, and does nothing more
  int gananciamonedas = 0;
  std::array<int, kTrapCounters.size()> passed{};  // by TrapKind

 private:
  void run();
  void touchThings();

  Colour micolor_ = kWhite;
  int polvo_ = 5, conteo_polvo_ = 0;
  int conteosonido_ = 0;
  CoinSounds coinSounds_;
  bool sonidomuerteunavez_ = false;
  double stride_ = 0;  // degrees
};

}  // namespace zorvi::forest
