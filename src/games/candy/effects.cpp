/*
 * Adds awarded points to the score and plays out the brief pictures that go with them. Callers
 * spawn the pictures, and each one counts frames or shrinks in its own update until it destroys
 * itself.
 */
#include "games/candy/effects.h"

#include <string>

#include "games/candy/controller.h"

namespace zorvi::candy {
namespace {

constexpr double kNumberDepth = -1000;
constexpr int kNumberFadesFrom = 15;
constexpr int kSwirlFrames = 20;

}  // namespace

void efecto_j6_puntos(const Instance& caller, Vec2 point, int amount, Colour colour) {
  caller.first<obj6_control_dulces>()->Puntos += amount;
  caller.spawn<obj6_efectoNumero>(point.x, point.y, caller.depth + kNumberDepth, amount, colour);
}

void obj6_efectoNumero::update() {
  y -= 0.1;
  // Strength holds for 14 updates, then drops 0.1 a frame: from an alpha of 1 the number is gone
  // by about the 24th.
  if (++conteo_ >= kNumberFadesFrom) alpha -= 0.1;
  if (atMost(alpha, 0)) destroy();
}

void obj6_efectoNumero::draw(Canvas& canvas) {
  const std::string text = std::to_string(miNumero_);
  const TextLook face{.x = x, .y = y, .scale = 0.6, .colour = miColor_, .alpha = alpha};
  canvas.text(text, face);
  // The shadow is 0.4 fainter than the text, so without the clamp it would go below zero near the
  // end.
  canvas.text(text,
              {.x = x + 2, .y = y + 2, .scale = 0.6, .colour = kBlack, .alpha = std::max(alpha - 0.4, 0.0)});
  canvas.text(text, face);
}

void obj6_muerteDulce::copyPicture(const Instance& candy) {
  setSprite(candy.sprite());
  holdFrame(candy.frame());
}

void obj6_muerteDulce::update() {
  ++age_;
  setScale(xscale - 0.1);
  if (atMost(xscale, 0)) destroy();
}

void obj6_muerteDulce::draw(Canvas& canvas) {
  canvas.draw(*this);
  canvas.draw("spr_j6_migas", {.x = x, .y = y, .angle = x + y, .frame = double(age_)});
}

void obj6_efectoVortice::update() {
  // From 0.6 it reaches 2 in seven frames, then only turns until the twentieth, 100 degrees in
  // all.
  if (below(xscale, 2)) setScale(xscale + 0.2);
  angle += 5;
  if (++conteo_ >= kSwirlFrames) destroy();
}

}  // namespace zorvi::candy
