#pragma once

#include "games/frame/trail_spark.h"

namespace zorvi::thief {

// A sparkle of the thief's trail: a star that spins and runs through the hues, on a glow of the backpack's
// colour.
class obj8_burbujasroja : public TrailSpark {
 public:
  explicit obj8_burbujasroja(Colour glow) : image_bl(glow) {}
  void create() override;
  void update() override;

  // Draws every sparkle: all the glows, then all the stars.
  static void drawTrail(Canvas& canvas, const World& world);

 private:
  Colour image_bl;
  double vl_angle = 0;  // its spin
  double conteo = 0;    // its hue
};

}  // namespace zorvi::thief
