/*
 * Animates the menu's owl and the caught banner by setting their frames from counters.
 */
#include "games/thief/props.h"

#include <string>

#include "games/thief/street_thief.h"

namespace zorvi::thief {
namespace {

constexpr double kOwlPace = 1.5, kArrivalEnd = 130, kIdleCycle = 120;
constexpr int kBannerTrack = 3, kBannerEnd = 78;

}  // namespace

void obj8_buho::create() {
  setScale(0.8);
  skeleton().play("aparicion");
}

void obj8_buho::update() {
  // Read before the counter moves, so that the sound and the limit below go by the same animation.
  // At 1.5 an update, the arrival passes 130 on the 87th update, and the idle cycle starts again
  // every 80.
  const bool arriving = skeleton().playing("aparicion");
  if (arriving && pelicula_ == 0) audio().play("sound_j8_carrito");
  pelicula_ += kOwlPace;
  if (pelicula_ >= (arriving ? kArrivalEnd : kIdleCycle)) {
    pelicula_ = 0;
    skeleton().play("parado");
  }
  setFrame(pelicula_);
  if (input().key(letterKey('R')).pressed) world().restartRoom();
}

void obj8_busted::create() {
  setScale(0.5);
  animationSpeed = 0;
  skeleton().clear(0);
  skeleton().play("busted", kBannerTrack);
}

void obj8_busted::update() {
  if (peliculabusted < kBannerEnd) skeleton().setFrame(++peliculabusted, kBannerTrack);
}

void obj8_busted::drawOverlay(Canvas& canvas) {
  if (game().developer()) {
    const Vec2 at = first<obj8_monitoladron>()->position() + Vec2{300, -200};
    canvas.text(std::to_string(peliculabusted), {.x = at.x, .y = at.y});
  }
  canvas.draw(*this);
}

}  // namespace zorvi::thief
