/*
 * Gives each spark a random hue and spin at the start, which update() then applies, and draws the
 * whole trail in one call.
 */
#include "games/thief/sparkle.h"

namespace zorvi::thief {
namespace {

constexpr double kHueStep = 3, kGlowAlpha = 0.4;

}  // namespace

void obj8_burbujasroja::create() {
  TrailSpark::create();
  // Random starts keep neighbouring sparks from changing colour in step.
  conteo = random().real(0, 255);
  vl_angle = random().real(-5, 5);
}

void obj8_burbujasroja::update() {
  TrailSpark::update();
  angle += vl_angle;
  conteo += kHueStep;
  tint = Colour::hsv(conteo, 100, 255);
}

void obj8_burbujasroja::drawTrail(Canvas& canvas, const World& world) {
  const Canvas glowing = canvas.additive();
  for (const auto& sparkle : world.all<obj8_burbujasroja>()) {
    glowing.draw("spr_j8_luz", {.x = sparkle.x,
                                .y = sparkle.y,
                                .scale = sparkle.xscale,
                                .tint = sparkle.image_bl,
                                .alpha = kGlowAlpha});
  }
  // The stars need a loop of their own: in a shared one, a later spark's glow would be drawn over
  // an earlier star.
  for (const auto& sparkle : world.all<obj8_burbujasroja>()) canvas.draw(sparkle);
}

}  // namespace zorvi::thief
