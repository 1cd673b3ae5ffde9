/*
 * Moves the runner, tests what it touches and draws it. A frame moves first and tests afterwards,
 * so touches are judged at the new position. Between murio and yamurio the runner still moves;
 * after yamurio only the coin sounds are stepped.
 */
#include "games/forest/runner.h"

#include "core/inicial.h"
#include "games/forest/puffs.h"
#include "games/forest/traps.h"

namespace zorvi::forest {
namespace {

constexpr double kScale = 0.7, kFallSpeed = 10;
// Frames from one to the next.
constexpr int kWalkingPuffs = 5, kRunningPuffs = 2;
constexpr int kWalkingSteps = 20, kRunningSteps = 5;

}  // namespace

void obj0_monitoprincipal::create() {
  setSprite(inicial(*this).MonitoSprite());
  setScale(kScale);
  // Without a cloud the default pace and white dust remain. Cloud 0 gives a top speed of 19, a
  // walk of 3.8 and a gain of 0.7.
  if (const auto cloud = Record(game(), recordForm()).selectedGear()) {
    pace = Pace::withCloud(*cloud);
    micolor_ = kClouds.at(*cloud).tint;
  }
}

void obj0_monitoprincipal::update() {
  if (murio && !std::exchange(sonidomuerteunavez_, true)) audio().play("sound_muerte");
  if (!yamurio) {
    run();
    touchThings();
  }
  coinSounds_.step(audio());
}

void obj0_monitoprincipal::run() {
  const bool held = input().touch().held;
  if (all("obj0_padre_pisos").hit(*this)) {
    polvo_ = kWalkingPuffs;
  } else {
    y += kFallSpeed;
  }
  if (held) polvo_ = kRunningPuffs;
  x += velocidad;
  stride_ = wrap(stride_ + 6 + velocidad, 360);
  // The new speed counts from the next frame. Let go at 5, the default pace falls to 4.5, 4 and
  // 3.5, and stays there.
  velocidad = pace.next(velocidad, held);

  if (++conteosonido_ >= (held ? kRunningSteps : kWalkingSteps)) {
    conteosonido_ = 0;
    audio().playOnce("sound_j8_corriendo");
  }
  if (++conteo_polvo_ >= polvo_) {
    conteo_polvo_ = 0;
    throwPuff(world(), Puff::small, {x - 10, y}).tint = micolor_;
  }
}

void obj0_monitoprincipal::touchThings() {
  for (const Trap& trap : all<Trap>()) murio = murio || (trap.lethal() && meets(trap));
  for (obj0_linea& line : all<obj0_linea>()) {
    // The flag is set at the first touch, so a line met over several frames counts once.
    if (meets(line) && !std::exchange(line.unavezchoquelinea, true)) ++passed.at(int(line.trap));
  }
  if (Instance* coin = all("obj0_moneda").hit(*this)) {
    coin->destroy();
    ++gananciamonedas;
    audio().play(CoinSounds::kSound);
    coinSounds_.add();
  }
}

// It hops from foot to foot and leans into its speed. Its shape does neither.
void obj0_monitoprincipal::draw(Canvas& canvas) {
  canvas.draw("spr_j0_sombra", {.x = x, .y = y, .alpha = alpha});
  // The absolute sine makes two hops in 360 degrees. At 90 the picture is 6 px up and 1.04 times
  // its height.
  const double hop = std::abs(dsin(stride_));
  Look hopping = look();
  hopping.y -= 6 * hop;
  hopping.yscale *= 0.94 + 0.1 * hop;
  hopping.angle = 4 * dsin(stride_) - 0.6 * velocidad;
  canvas.draw(*this, hopping);
}

}  // namespace zorvi::forest
