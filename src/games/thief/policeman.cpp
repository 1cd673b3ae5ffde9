/*
 * Walks a policeman and his pool of light along the street until grab() is called. From then on
 * update() lets the catch animation run by itself and stops it at frame 26.
 */
#include "games/thief/policeman.h"

#include "games/thief/street_thief.h"

namespace zorvi::thief {
namespace {

constexpr double kWalkingSpeed = 2;
constexpr double kCatchEnd = 26;
constexpr double kSignDrop = 50, kBadgeHeight = 220;
constexpr int kArms = 1;  // their animation track

}  // namespace

void obj8_policia::create() {
  setScale(0.6);
  velocidad = kWalkingSpeed;
  skeleton().setSkin("caminando");
  senhal1 = spawn<obj8_senhal>(x, y + kSignDrop, depth + 1, *this);
}

void obj8_policia::update() {
  if (!catching_) {
    const double step = stride();
    // Legs and arms are posed with the same step on separate tracks, so they stay together.
    pose(*this, "caminando3", step);
    pose(*this, "caminando3brazos", step, kArms);
  } else if (frame() >= kCatchEnd) {
    animationSpeed = 0;
  }
  x += velocidad;
  senhal1->x = x;
}

void obj8_policia::drawFigure(Canvas& canvas) const {
  PasserBy::drawFigure(canvas);
  if (!catching_) canvas.draw("spr_j8_despacio", {.x = x, .y = y - kBadgeHeight});
}

void obj8_policia::grab() {
  auto& thief = *first<obj8_monitoladron>();
  thief.encarcelado = catching_ = true;
  senhal1->alpha = 0;
  velocidad = 0;
  if (x > thief.x) xscale = -0.55;
  // One less than the street's depth makes behindThief() false, so he now draws himself instead of
  // being drawn by the thief.
  depth = kStreetDepth - 1;
  skeleton().clear(kArms);
  skeleton().play("atrapando4");
  animationSpeed = 4;
}

void obj8_senhal::create() {
  setScale(0.8);
  alpha = 0.5;
  setFrame(wrap(random().real(0, 31), frameCount()));
}

}  // namespace zorvi::thief
