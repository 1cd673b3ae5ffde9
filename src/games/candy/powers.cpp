#include "games/candy/powers.h"

#include "games/candy/effects.h"

namespace zorvi::candy {
namespace {

constexpr int kBombSize = 4;
constexpr double kBeamLength = 100;  // of its picture
// A blast that grows beyond this shows as a wave: a burst's middle, at that size, would cover the screen.
constexpr int kLargestBurst = 6;

// Aims a beam at every candy and special of the vortex's colour, the vortex itself included.
void discharge(const obj6_dulce& vortex) {
  vortex.spawn<obj6_efectoVortice>(vortex.x, vortex.y, vortex.depth - 2);
  for (obj6_dulce& candy : vortex.all<obj6_dulce>()) {
    if (candy.isBlock() || candy.miPoderColor != vortex.miPoderColor) continue;
    vortex.spawn<obj6_PoderVortice>(vortex.x, vortex.y, candy.depth - 1, &candy);
  }
}

}  // namespace

void goOff(const obj6_dulce& special) {
  const double x = special.x, y = special.y, depth = special.depth - 1;
  switch (special.miPoder) {
    case Power::horizontal:
      special.spawn<obj6_PoderLineal>(x, y, depth, obj6_PoderLineal::kHorizontal);
      break;
    case Power::vertical:
      special.spawn<obj6_PoderLineal>(x, y, depth, obj6_PoderLineal::kVertical);
      break;
    case Power::bomba:
      special.spawn<obj6_PoderBomba>(x, y, depth, kBombSize);
      break;
    case Power::vortice:
      discharge(special);
      break;
    case Power::none:
      break;
  }
}

void obj6_PoderLineal::update() {
  xscale += 2;
  yscale -= 0.05;
  if (atMost(yscale, 0.5)) alpha = std::max(alpha - 0.1, 0.0);
  if (atMost(yscale, 0)) destroy();
}

void obj6_PoderLineal::draw(Canvas& canvas) {
  const Canvas light = canvas.additive();
  light.draw(*this);
  // A comet rides each end of the shape.
  const double reach = sprite()->shape.bounds().right * xscale;
  for (const double heading : {angle, angle + 180}) {
    const Vec2 tip = position() + towards(heading, reach);
    light.draw("spr_j6_cometa", {.x = tip.x, .y = tip.y, .angle = heading, .alpha = alpha});
  }
}

void obj6_PoderBomba::create() {
  audio().playOnce("sound_j6_bomba");
  holdFrame(tamanho_ > kLargestBurst ? 1 : 0);
}

void obj6_PoderBomba::update() {
  if (xscale < tamanho_) {
    setScale(xscale + 1);
  } else if (above(alpha, 0)) {
    alpha = std::max(alpha - 0.1, 0.0);
  } else {
    destroy();
  }
}

void obj6_PoderVortice::update() {
  audio().playOnce("sound_j6_electrico");
  angle = direction(position(), aim_);
  xscale = distance(position(), aim_) / kBeamLength;
  if (below(frame(), frameCount() - 1)) return;
  if (miDulce_) strike(*miDulce_);
  destroy();
}

// A struck line or bomb special goes off; a struck vortex is only removed.
void obj6_PoderVortice::strike(obj6_dulce& target) const {
  target.award(kPointsPerHit, *this);
  target.leavePop();
  if (target.miPoder != Power::vortice) goOff(target);
  target.destroy();
}

void obj6_PoderVortice::draw(Canvas& canvas) {
  canvas.additive().draw("sprite1911", {.x = aim_.x, .y = aim_.y});
  canvas.additive().draw(*this);
}

}  // namespace zorvi::candy
