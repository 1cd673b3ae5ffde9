#pragma once

#include <array>

#include "platform/game.h"

namespace zorvi {

// Four colours a quarter or so of the rainbow apart, for the corners of a picture.
inline std::array<Colour, 4> rainbowCorners(double hue, double spacing = 255 / 4.0) {
  const auto corner = [=](int index) { return Colour::hsv(hue + index * spacing, 255, 255); };
  return {corner(0), corner(1), corner(2), corner(3)};
}

// A flash of turning colours: it grows, and fades from a certain scale on.
class RainbowFlash : public Instance {
 public:
  struct Fade {
    double fromScale, step;
  };

  explicit RainbowFlash(Fade fade) : fade_(fade) {}
  void update() override {
    setScale(xscale + 0.1);
    hue_ += 5;
    if (atLeast(xscale, fade_.fromScale)) alpha -= fade_.step;
    if (atMost(alpha, 0)) destroy();
  }
  void draw(Canvas& canvas) override {
    canvas.additive().drawCorners(sprite(), look(), rainbowCorners(hue_));
  }

 private:
  Fade fade_;
  double hue_ = 0;
};

}  // namespace zorvi
