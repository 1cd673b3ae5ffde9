/*
 * Turns raw touches into one bow pull, kept as a length and a direction from the finger back to
 * where it came down. follow() has to run each frame, for it renews both while the drag lasts.
 */
#include "games/archery/pull.h"

namespace zorvi::archery {
namespace {

constexpr double kBandWidth = 100;  // of its picture

}  // namespace

bool Pull::follow(const Input& input, Audio& audio) {
  const Touch* dev = &input.touch();
  bool disparar = false;
  for (const Touch& touch : input.touches()) {
    if (touch.pressed) {
      audio.play("sound_j1_estirando");
      apreto_ = true;
      anchor_ = touch.overlay;
    }
    if (touch.held) dev = &touch;
    if (touch.released && apreto_) {
      audio.play("sound_j1_soltarFlecha");
      disparar = true;
      apreto_ = false;
    }
  }
  if (apreto_) {
    dis_ = std::min(distance(dev->overlay, anchor_), kFullPull);
    dir_ = zorvi::direction(dev->overlay, anchor_);
  }
  // The release has already cleared apreto_, so dis_ still holds the length from the last frame of
  // the drag, and that decides the shot.
  return disparar && dis_ >= kLeastPull;
}

void Pull::drawGuide(const Canvas& canvas) const {
  if (!apreto_) return;
  // Worked back from the capped length, so the band stops at kFullPull even if the finger is
  // farther away.
  const Vec2 finger = anchor_ - towards(dir_, dis_);
  const Canvas glow = canvas.additive();
  glow.draw("spr_J1_LINEA",
            {.x = finger.x, .y = finger.y, .xscale = dis_ / kBandWidth, .yscale = 0.2, .angle = dir_});
  glow.draw("spr1_digito", {.x = finger.x, .y = finger.y, .scale = 0.8});
  canvas.draw("spr1_digito", {.x = anchor_.x, .y = anchor_.y, .scale = 0.3, .tint = kYellow});
}

}  // namespace zorvi::archery
