/*
 * Runs the jump meter, its button and the button's rings. The meter fills as it is drawn, and the
 * button reads it and empties it when a tap makes the thief jump.
 */
#include "games/thief/jump_meter.h"

#include "games/thief/street_thief.h"

namespace zorvi::thief {
namespace {

constexpr double kFull = 0.8;
constexpr int kRingEvery = 30;
constexpr double kRingGrowth = 0.04, kRingFade = 0.02;

}  // namespace

void obj8_termometro::drawOverlay(Canvas& canvas) {
  canvas.draw("spr_j8_termometro1", look());
  canvas.draw("spr_j8_termometro2", {.x = x, .y = y, .xscale = xscale, .yscale = tamanhoy});
  canvas.draw("spr_j8_termometro3", look());
  canvas.draw("spr_j8_termometro4", look());
  canvas.draw(*this);

  // Tested before the rise, so the meter counts as full one draw after reaching 0.8. At a rate of
  // 0.001 it takes about 800 draws to get there.
  full_ = atLeast(tamanhoy, kFull);
  tamanhoy = full_ ? kFull : tamanhoy + tiempotermometro;
}

void obj8_botonsalto::create() {
  tint = kYellow;
  alpha = 0.7;
}

// A tap counts only with a full meter and a running thief.
void obj8_botonsalto::update() {
  auto& thief = *first<obj8_monitoladron>();
  if (!meter_->full() || thief.acto() != obj8_monitoladron::State::running) return;
  if (++conteo_argolla >= kRingEvery) {
    conteo_argolla = 0;
    spawn<obj8_argollabotonsalto>(x, y, depth + 1);
  }
  if (tap_.poll(*this)) {
    meter_->empty();
    thief.jump();
  }
}

void obj8_argollabotonsalto::update() {
  setScale(xscale + kRingGrowth);
  alpha -= kRingFade;
  if (atMost(alpha, 0)) destroy();
}

}  // namespace zorvi::thief
