/*
 * Steers the run's camera toward a target height and draws the opening fade over the picture.
 */
#include "games/stairs/camera.h"

#include "core/cover.h"
#include "games/stairs/climber.h"

namespace zorvi::stairs {
namespace {

constexpr double kAbovePet = 50, kGlideDivisor = 10, kFadeStep = 0.01;

}  // namespace

obj4_camara::obj4_camara()
    : RunCamera({.eye = {240, 427, -400},
                 .aspect = kWideView * kPortrait.width / kPortrait.height,
                 .orientation = Orientation::vertical,
                 .shakeStep = 40,
                 .firstShakePhase = 180,
                 .keyStep = 10}) {}

void obj4_camara::create() {
  RunCamera::create();
  // Looks the pet up, so the pet must already exist when the camera is created.
  mirejay_ = first<obj4_monitoprincipal>()->y - kAbovePet;
}

void obj4_camara::steer() {
  if (mireja) mirejay_ = mireja->restHeight();
  // A tenth of the gap each frame: 100 away, it moves 10, then 9.
  y += (mirejay_ - y) / kGlideDivisor;
}

void obj4_camara::drawOverlay(Canvas& canvas) {
  RunCamera::drawOverlay(canvas);
  drawCover(canvas, kPortrait, roomEmpezo_);
  roomEmpezo_ = std::max(0.0, roomEmpezo_ - kFadeStep);
}

}  // namespace zorvi::stairs
