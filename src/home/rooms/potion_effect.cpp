#include "home/rooms/potion_effect.h"

#include "home/rooms/camara.h"

namespace zorvi {
namespace {

constexpr int kSparkFrames = 30;
constexpr int kBlinkSteps = 10;  // from dark to bright
constexpr int kVeilSteps = 120;  // from clear to darkest
constexpr double kDarkestVeil = 0.6;

// A value that climbs from 0 to 1 in a number of steps, comes down again, and so on.
double upAndDown(int step, int steps) { return 1 - std::abs(step % (2 * steps) - steps) / double(steps); }

// A potion's spark: blinks while it rises, and goes out at a dark moment.
class objEnergia : public Instance {
 public:
  void create() override {
    alpha = 0;
    vly = random().real(0.5, 1.5);
    setScale(vly);
    conteoMax = random().real(100, 180);
  }
  void update() override {
    if (++conteo >= conteoMax && alpha == 0) return destroy();
    alpha = upAndDown(conteo, kBlinkSteps);
    y -= vly;
  }
  void draw(Canvas& canvas) override { canvas.additive().draw(*this); }

 private:
  int conteo = 0;
  double conteoMax = 0, vly = 0;
};

// Sends up sparks around the pet, while the room darkens and lightens again behind them.
class objEfectoPocion : public Instance {
 public:
  void create() override { audio().play("sound_twinkle"); }
  void update() override {
    if (++conteo >= 2 * kVeilSteps) return destroy();
    if (conteo >= kSparkFrames) return;
    for (const double rise : {150, 50}) {
      const Vec2 scatter{random().real(-200, 200), random().real(-50, 50)};
      spawn<objEnergia>(x + scatter.x, y - rise - scatter.y, depth - 1);
    }
  }
  void draw(Canvas& canvas) override {
    canvas.rectangle(kHomeArea, kBlack, kDarkestVeil * upAndDown(conteo, kVeilSteps));
  }

 private:
  int conteo = 0;
};

}  // namespace

void addPotionEffect(Content& content) {
  content.addKinds({
      {"objEfectoPocion", "", "", behaviour<objEfectoPocion>()},
      {"objEnergia", "", "spr_energia", behaviour<objEnergia>()},
  });
}

}  // namespace zorvi
