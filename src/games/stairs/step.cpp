/*
 * Moves and draws the steps of the stair, with the unseen pieces that bear the pet and the coins
 * that ride along. A step makes its own piece, and sometimes a coin, in create; both then follow
 * it through a handle. The piece stays parked until fix changes the step's state, so a loose step
 * bears nothing. The pet has to exist before the steps, because create looks it up.
 */
#include "games/stairs/step.h"

namespace zorvi::stairs {
namespace {

struct Motion {
  double velocidad;  // degrees a frame
  double distancia;  // pixels a frame, at its fastest
};
constexpr Motion kMotions[] = {{4, 3}, {4, 4}, {4, 5}, {10, 5}, {5, 7}, {5, 8}};

constexpr double kLooseAlpha = 0.5, kCoinScale = 0.3, kLandingAngle = -12;
constexpr int kStepsPerCoin = 5;
constexpr Vec2 kPieceOffset{1, 20};
constexpr double kParkedX = -10000, kParkedAbovePet = 200, kKeptBelowPet = 100;

// What the pet stands on: an unseen piece under a fixed step, or on a landing.
class obj4_colision : public Instance {
 public:
  explicit obj4_colision(Handle<obj4_rejaclara> step = {}) : mipadre_(step) {}
  void create() override {
    alpha = 0;
    drawsItself = false;
    yscale = kStepScale;
    pet_ = first<obj4_monitoprincipal>();
  }
  void update() override {
    // A landing's piece has no step and stays where it was made. Under a loose step the piece is
    // parked far to the left and 200 above the pet, so the test below, which removes pieces more
    // than 100 under the pet, cannot catch it.
    if (mipadre_) {
      const bool bears = mipadre_->state() == obj4_rejaclara::State::fixed;
      moveTo(bears ? mipadre_->position() + kPieceOffset : Vec2{kParkedX, pet_->y - kParkedAbovePet});
    }
    if (y > pet_->y + kKeptBelowPet) destroy();
  }

 private:
  Handle<obj4_rejaclara> mipadre_;  // none for a landing's
  Handle<> pet_;
};

// A coin that rides on its step.
class obj4_moneda : public HallPiece {
 public:
  explicit obj4_moneda(Handle<> step) : mipadre_(step) {}
  void create() override { setScale(kCoinScale); }
  void update() override {
    if (mipadre_) y = mipadre_->y;
  }

 private:
  Handle<> mipadre_;
};

}  // namespace

void obj4_rejaclara::create() {
  pet_ = first<obj4_monitoprincipal>();
  restHeight_ = y;
  alpha = kLooseAlpha;
  xscale = kStepScale * facing_;
  yscale = kStepScale;
  const auto [velocidad, distancia] = random().pick(kMotions);
  bob_ = {.degreesPerFrame = velocidad, .fastest = distancia, .phase = 90 - velocidad};
  spawn<obj4_colision>(kParkedX, y, depth - 1, *this).xscale = xscale;
  if (random().integer(1, kStepsPerCoin) == 1) spawn<obj4_moneda>(x, y, depth + 1, *this);
}

void obj4_rejaclara::update() {
  if (state_ == State::active) y += bob_.step();
}

// The division gives the step's flight: with the pet on flight 2, steps 30 to 39 are overhead. The
// active step is left out and goes on drawing itself.
bool obj4_rejaclara::isOverhead() const {
  return state_ != State::active && miNumero / kStepsPerFlight == pet_->flight() + 1;
}

void obj4_rejaclara::draw(Canvas& canvas) {
  if (!isOverhead()) paint(canvas);
}

// The gap is drawn at the rest height and the step at its current one, so the distance between
// them shows how far off it is.
void obj4_rejaclara::paint(Canvas& canvas) const {
  Look solid = widened();
  solid.alpha = 1;
  if (state_ == State::active || state_ == State::missed) {
    Look gap = solid;
    gap.y = restHeight_;
    canvas.draw("spr_j4_hueco", gap);
  }
  if (state_ == State::active) return canvas.draw("spr_j4_rejaviva", solid);
  canvas.draw(*this, widened());
  if (state_ != State::fixed) canvas.draw("spr_j4_contorno", solid);
}

// Measured from the rest height, not from where the bob has carried the step, so the default of 0
// puts it exactly at rest.
void obj4_rejaclara::fix(double belowRest) {
  state_ = State::fixed;
  y = restHeight_ + belowRest;
  alpha = 1;
}

void makeLandingPiece(World& world, Vec2 at, double depth) {
  Instance& piece = world.spawn<obj4_colision>(at.x, at.y, depth);
  piece.setSprite("spr_j4_colisionfinal");
  piece.angle = kLandingAngle;
}

void addSteps(Content& content) {
  content.addKinds({
      {"obj4_rejaclara", "obj4_padreobjetos", "spr_j4_rejaclara", behaviour<obj4_rejaclara>()},
      {"obj4_moneda", "obj4_padreobjetos", "spr_j4_moneda", behaviour<obj4_moneda>()},
      {"obj4_colision", "", "spr_j4_colision", behaviour<obj4_colision>()},
      {"obj4_rellano", "obj4_padreobjetos", "", behaviour<HallPiece>()},
  });
}

}  // namespace zorvi::stairs
