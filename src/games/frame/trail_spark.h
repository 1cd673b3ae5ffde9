#pragma once

#include "platform/game.h"

namespace zorvi {

// A spark of a trail: it scatters backward and shrinks to nothing. Whoever sheds it draws it.
class TrailSpark : public Instance {
 public:
  void create() override {
    drawsItself = false;
    speed_ = {-random().real(2, 4), random().real(-3, 3)};
    firstScale_ = random().real(0.3, 1);
    setScale(firstScale_);
  }
  void update() override {
    moveBy(speed_);
    if (--framesLeft_ == 0) return destroy();
    setScale(firstScale_ * framesLeft_ / kFrames);
  }

 private:
  static constexpr int kFrames = 20;

  Vec2 speed_;
  double firstScale_ = 1;
  int framesLeft_ = kFrames;
};

}  // namespace zorvi
