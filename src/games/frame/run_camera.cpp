/*
 * Moves a run's camera each frame in a fixed order: developer keys, follow, sway, shake, the
 * game's own steer(), and last aim(), which hands the result to the world.
 */
#include "games/frame/run_camera.h"

#include "core/key_axis.h"

namespace zorvi {
namespace {

constexpr double kShakeStrength = 5, kKeySpeed = 5;

}  // namespace

void RunCamera::create() {
  scrRotarVentana(game(), form_.orientation);
  moveTo({form_.eye.x, form_.eye.y});
  z = form_.eye.z;
  xx_ = x;
  Grados_ = form_.firstShakePhase;
  aim();
}

void RunCamera::shakeFromStart() {
  Grados_ = 0;
  shake();
}

void RunCamera::update() {
  hearDeveloperKeys();
  if (following && !form_.follows.empty()) {
    // Following sets xx_ anew, so sway and key steps build up only while nothing is followed.
    if (const Instance* followed = all(form_.follows).first()) xx_ = followed->x + form_.lead;
  }
  grados_ = (grados_ + 2) % 360;
  xx_ += dsin(grados_) / 3;
  x = std::floor(xx_);
  if (animacion_) {
    // With a step of 60 from phase 0 a shake lasts six frames and its offsets cancel: y moves by
    // -4.33, -4.33, 0, 4.33, 4.33 and 0.
    Grados_ += form_.shakeStep;
    animacion_ = Grados_ < 360;
    Grados_ %= 360;
    y -= kShakeStrength * dsin(Grados_);
  }
  steer();
  aim();
}

void RunCamera::hearDeveloperKeys() {
  z += kKeySpeed * keyAxis(input(), 'S', 'W');
  xx_ += form_.keyStep * keyAxis(input(), 'A', 'D');
  y += kKeySpeed * keyAxis(input(), 'Q', 'E');
  if (input().key(Key::right).released) form_.keyRewindsShake ? shakeFromStart() : shake();
}

void RunCamera::aim() {
  world().camera = Camera{.eye = {x, y, z}, .target = {x, y, 0}, .aspect = form_.aspect};
}

void RunCamera::drawOverlay(Canvas& canvas) {
  if (!game().developer()) return;
  inspector_.scrMover3d(game(), canvas);
  canvas.text(form_.dibujo, {.x = x, .y = y, .across = Align::start});
}

}  // namespace zorvi
