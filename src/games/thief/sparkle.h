#pragma once

#include "platform/game.h"

namespace zorvi {

// A sparkle of the thief's trail: it drifts back, spins and shrinks to nothing.
class obj8_burbujasroja : public Instance {
 public:
  explicit obj8_burbujasroja(Colour glow) : image_bl(glow) {}
  void create() override;
  void update() override;

  // Draws every sparkle: all the glows, then all the stars.
  static void drawTrail(Canvas& canvas, const World& world);

 private:
  Colour image_bl;
  Vec2 velocity_;
  double firstScale_ = 1, vl_angle = 0;
  double conteo = 0;  // its hue
  int age_ = 0;
};

}  // namespace zorvi
