/*
 * Moves the pet up the stair without any input. Each frame it feels for ground, steps on, turns at
 * the sides, and then checks for a fall and for coins. What is drawn is a smoothed position that
 * lags behind the real one.
 */
#include "games/stairs/climber.h"

#include "core/inicial.h"
#include "games/stairs/camera.h"
#include "games/stairs/run.h"

namespace zorvi::stairs {
namespace {

constexpr Vec2 kStart{100, 510};
constexpr double kScale = 0.5;
constexpr double kPace = 0.5, kLift = 2, kFootReach = 15;
constexpr int kMostDrop = 10;
constexpr double kLeftTurn = 80, kRightTurn = 410, kLeftHop = 60, kRightHop = 80, kHopBack = 10;
constexpr double kLostBelowCamera = 1000;

// How it looks: it rocks from foot to foot, twice on every step.
constexpr double kStrideStep = 360.0 / 58, kRock = 5, kBounce = 2, kSquash = 0.04, kCatchUp = 0.3;
// On a right-hand landing it is shown to take shorter strides, which keeps it on the screen.
constexpr double kLandingFrom = 366, kShortening = 0.6;

}  // namespace

void obj4_monitoprincipal::create() {
  setSprite(inicial(*this).MonitoSprite());
  setScale(kScale);
  moveTo(kStart);
  shown_ = kStart;
}

void obj4_monitoprincipal::update() {
  walk();
  auto& run = *first<obj4_creadorobjetos>();
  if (y > first<obj4_camara>()->y + kLostBelowCamera) run.murio = true;
  if (Instance* coin = all("obj4_moneda").hit(*this)) {
    ++run.ganomonedas;
    coin->destroy();
  }
  shown_ = shown_ + (position() - shown_) * kCatchUp;
  stride_ = wrap(stride_ + kStrideStep, 360);
}

void obj4_monitoprincipal::walk() {
  const auto pieces = all("obj4_colision");
  // Sinks by single pixels until the foot line meets a piece, then rises 2. Standing, it gains 2 a
  // frame and so mounts the steps; over a gap it loses 8.
  for (int i = 0; i < kMostDrop && !pieces.hit(Line{{x - kFootReach, y}, {x + kFootReach, y}}); ++i) ++y;
  moveBy({kPace * xx_, -kLift});
  if (x > kRightTurn) turn(kRightHop);
  if (x < kLeftTurn) turn(kLeftHop);
}

void obj4_monitoprincipal::turn(double hop) {
  ++flight_;
  xx_ = -xx_;
  // The direction is already reversed here, so the 10 px lead back inside the limit. Otherwise the
  // next frame would turn it again.
  moveBy({kHopBack * xx_, -hop});
}

void obj4_monitoprincipal::draw(Canvas& canvas) {
  for (const obj4_rejaclara& step : all<obj4_rejaclara>()) {
    if (step.isOverhead()) step.paint(canvas);
  }
  // The absolute sine peaks twice in a stride of 58 frames, the time that 29 px take at 0.5 a
  // frame.
  const double spring = std::abs(dsin(stride_));
  Look walking = widened();
  // At 406, for example, it is 40 past the limit and is drawn 24 further left, at 382.
  walking.x = shown_.x - kShortening * std::max(0.0, shown_.x - kLandingFrom);
  walking.y = shown_.y - kBounce * spring;
  walking.angle = kRock * dsin(stride_);
  walking.xscale *= xx_;
  walking.yscale *= 1 - kSquash * (1 - spring);
  canvas.draw(*this, walking);
}

}  // namespace zorvi::stairs
