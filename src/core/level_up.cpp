/*
 * Shows a level-up as one badge that runs on its own frame count: it fades in and spins down while
 * it sets off fireworks, then drifts, fades and destroys itself. Badge and fireworks leave their
 * drawing to drawLevelUp, which puts the fireworks over the badge with additive blending.
 */
#include "core/level_up.h"

#include <algorithm>

#include "core/inicial.h"

namespace zorvi {
namespace {

constexpr Vec2 kBadgePlace{240, 300};
constexpr double kStartScale = 8, kShrink = 0.5, kStartAngle = 210, kTurn = 15, kRise = 0.5;
constexpr double kFadeIn = 0.1, kFadeOut = 0.05, kFireworkReach = 100, kNumberWidth = 76;
constexpr int kFireworksUntil = 30, kFireworkEvery = 5, kFadeOutFrom = 150;

// A firework: it plays its animation once.
class objCentroFuegos : public Instance {
 public:
  void create() override {
    drawsItself = false;
    setScale(random().real(1, 2.5));
    angle = random().real(0, 360);
  }
  void update() override {
    // Ends on the last frame, before the animation could start over: 10 frames at speed 0.5 give a
    // limit of 9.
    if (frame() >= std::floor(frameCount() - animationSpeed)) destroy();
  }
};

// The badge: it spins down onto the screen among fireworks, drifts up and fades.
class objSubirNivel : public Instance {
 public:
  void create() override {
    drawsItself = false;
    setScale(kStartScale);
    angle = kStartAngle;
    alpha = 0;
    audio().play("sound_twinkle");
  }

  void update() override {
    if (++conteo_ <= kFireworksUntil) {
      alpha = std::min(alpha + kFadeIn, 1.0);
      // Fireworks go off at counts 5, 10 and so on to 30, six in all.
      if (conteo_ % kFireworkEvery == 0) setOffFirework();
    }
    // Fourteen steps bring the scale from 8 to 1 and the angle from 210 to 0, so the badge lands
    // upright. Changing one of these constants alone would leave it tilted.
    if (!settled()) {
      setScale(xscale - kShrink);
      angle -= kTurn;
    }
    y -= kRise;
    // The fade takes about twenty frames, and the badge goes when nothing of it is left to see.
    if (conteo_ >= kFadeOutFrom) {
      alpha -= kFadeOut;
      if (atMost(alpha, 0)) destroy();
    }
  }

  void show(const Canvas& canvas) const {
    canvas.draw(*this);
    // The level is read anew at each draw and appears only once the badge has its final size.
    if (!settled()) return;
    canvas.text(
        std::to_string(inicial(*this).saves.nivel()),
        {.x = x, .y = y, .font = Font::font1, .colour = kRed, .alpha = alpha, .maxWidth = kNumberWidth});
  }

 private:
  bool settled() const { return xscale <= 1; }

  void setOffFirework() const {
    const Vec2 offset{random().real(-kFireworkReach, kFireworkReach),
                      random().real(-kFireworkReach, kFireworkReach)};
    spawn<objCentroFuegos>(x + offset.x, y + offset.y, depth - 1);
  }

  int conteo_ = 0;
};

}  // namespace

void showLevelUp(Game& game) {
  if (game.world().all<objSubirNivel>().any()) return;
  game.world().spawn<objSubirNivel>(kBadgePlace.x, kBadgePlace.y, inicial(game).depth);
}

void drawLevelUp(Game& game, const Canvas& canvas) {
  for (const objSubirNivel& badge : game.world().all<objSubirNivel>()) badge.show(canvas);
  for (const Instance& firework : game.world().all<objCentroFuegos>()) canvas.additive().draw(firework);
}

void addLevelUp(Content& content) {
  content.addKinds({
      {"objSubirNivel", "", "spr_subirnivel", behaviour<objSubirNivel>(), Space::overlay},
      {"objCentroFuegos", "", "spr_fuegos", behaviour<objCentroFuegos>(), Space::overlay},
  });
}

}  // namespace zorvi
