/*
 * Turns a payment into a show: payCoins credits the wallet at once, then a burst releases flying
 * coins, and the first to land sets the counter rolling. The counter keeps its own shown amount,
 * which trails the wallet's and catches up while it is drawn. Counter and coins do not draw
 * themselves, so they appear only when the overlay's owner calls the draw functions.
 */
#include "core/coins.h"

#include <algorithm>

#include "core/inicial.h"
#include "core/text.h"

namespace zorvi {
namespace {

constexpr Vec2 kCounterPlace{65, 40};
constexpr double kCounterScale = 0.7, kAmountDrop = 40, kSpinSpeed = 2, kGlowAlpha = 0.3;
constexpr int kRollPerFrame = 10, kTemporaryFrames = 240;

constexpr int kCoinsPerFlyingCoin = 5;
constexpr double kFlyingScale = 0.45, kFlyingTurn = 3;
constexpr double kLeastScatter = 50, kMostScatter = 100, kScatterDivisor = 20, kScatteredWithin = 2;
constexpr double kFlightSpeed = 20, kLandedWithin = 21;

void drawGlow(const Canvas& canvas, const Instance& coin) {
  Look glow = coin.look();
  glow.alpha = kGlowAlpha;
  canvas.additive().draw(coin, glow);
}

// The coin counter. Its amount stands still until it is set rolling.
class obj_moneda : public Instance {
 public:
  void create() override {
    drawsItself = false;
    setScale(kCounterScale);
    animationSpeed = kSpinSpeed;
    MonedasDibujar_ = inicial(*this).saves.monedas();
  }

  void update() override {
    // Only a temporary counter ages, and it goes at its 240th update unless
    // showTemporaryCoinCounter sets the count back to 0.
    if (eliminar && ++conteoEliminar >= kTemporaryFrames) destroy();
  }

  void show(const Canvas& canvas) {
    canvas.draw(*this);
    drawGlow(canvas, *this);
    // Negative after a purchase, so the same clamp rolls the amount down. With 23 missing, three
    // draws add 10, 10 and 3, and the fourth finds nothing missing and stops the roll.
    const int missing = inicial(*this).saves.monedas() - MonedasDibujar_;
    if (missing == 0) agregar = false;
    if (agregar) MonedasDibujar_ += std::clamp(missing, -kRollPerFrame, kRollPerFrame);
    drawPrice(canvas, MonedasDibujar_, {x, y + kAmountDrop});
  }

  bool agregar = false;   // it is rolling
  bool eliminar = false;  // it is temporary
  int conteoEliminar = 0;

 private:
  int MonedasDibujar_ = 0;
};

// A flying coin: it scatters from its burst, then darts into the counter.
class objPariculasMonedas : public Instance {
 public:
  explicit objPariculasMonedas(bool first) : esPrimera_(first) {}

  void create() override {
    drawsItself = false;
    // A random frame and angle keep the coins of one burst from spinning in step.
    setFrame(random().integer(0, frameCount() - 1));
    angle = random().real(0, 360);
    setScale(kFlyingScale);
    animationSpeed = kSpinSpeed;
    const double reach = random().real(kLeastScatter, kMostScatter);
    objetivo_ = position() + towards(random().real(0, 360), reach);
    audio().playOnce("sound_apretarrecibirmonedas");
  }

  void update() override {
    angle += kFlyingTurn;
    if (scattering_) {
      // Each frame covers a twentieth of what is left, so the coin slows and never quite arrives;
      // the limit of 2 pixels ends the scatter. A reach of 100 takes 77 frames.
      moveBy((objetivo_ - position()) / kScatterDivisor);
      scattering_ = distance(position(), objetivo_) > kScatteredWithin;
      return;
    }
    moveBy(towards(direction(position(), kCounterPlace), kFlightSpeed));
    // The landing radius of 21 is wider than the step of 20, so a coin cannot leap over the
    // counter: from 41 pixels away, one step brings it to 21 and it lands.
    if (distance(position(), kCounterPlace) > kLandedWithin) return;
    audio().playOnce("sound_recibirmonedas");
    if (esPrimera_) rollCoinCounter(game());
    destroy();
  }

 private:
  bool esPrimera_, scattering_ = true;
  Vec2 objetivo_;
};

// A burst: one flying coin a frame, one for every five coins paid.
class objEfectoMonedas : public Instance {
 public:
  explicit objEfectoMonedas(int coins) : conteoMaxMonedas_(coins) {}

  void update() override {
    // The first coin is released before the test, so even a payment of 0 shows one. For 12 coins
    // the count reaches 5, 10 and 15, which makes three. Only the first is told to start the roll.
    spawn<objPariculasMonedas>(x, y, depth, ++conteo_ == 1);
    if (conteo_ * kCoinsPerFlyingCoin >= conteoMaxMonedas_) destroy();
  }

 private:
  int conteoMaxMonedas_, conteo_ = 0;
};

obj_moneda& spawnCounter(Game& game) {
  return game.world().spawn<obj_moneda>(kCounterPlace.x, kCounterPlace.y, 0);
}

}  // namespace

void showCoinCounter(Game& game) { spawnCounter(game); }

void showTemporaryCoinCounter(Game& game) {
  if (auto* counter = game.world().first<obj_moneda>()) {
    // A lasting counter found here stays lasting, because eliminar is left as it is.
    counter->conteoEliminar = 0;
  } else {
    spawnCounter(game).eliminar = true;
  }
}

void rollCoinCounter(Game& game) {
  for (obj_moneda& counter : game.world().all<obj_moneda>()) counter.agregar = true;
}

void payCoins(Game& game, int coins, Vec2 from) {
  obj_Inicial& player = inicial(game);
  player.saves.addCoins(coins);
  player.spawn<objEfectoMonedas>(from.x, from.y, player.depth, coins);
}

void drawCoinCounter(Game& game, const Canvas& canvas) {
  for (obj_moneda& counter : game.world().all<obj_moneda>()) counter.show(canvas);
}

void drawFlyingCoins(Game& game, const Canvas& canvas) {
  for (const Instance& coin : game.world().all<objPariculasMonedas>()) canvas.draw(coin);
}

void drawGlowingFlyingCoins(Game& game, const Canvas& canvas) {
  for (const Instance& coin : game.world().all<objPariculasMonedas>()) {
    canvas.draw(coin);
    drawGlow(canvas, coin);
  }
}

void drawCoins(Game& game, const Canvas& canvas) {
  drawCoinCounter(game, canvas);
  drawFlyingCoins(game, canvas);
}

void addCoinKinds(Content& content) {
  content.addKinds({
      {"obj_moneda", "", "spr_moneda", behaviour<obj_moneda>(), Space::overlay},
      {"objPariculasMonedas", "", "spr_moneda", behaviour<objPariculasMonedas>(), Space::overlay},
      {"objEfectoMonedas", "", "", behaviour<objEfectoMonedas>(), Space::overlay},
  });
}

}  // namespace zorvi
