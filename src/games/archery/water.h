#pragma once

#include "platform/game.h"

namespace zorvi::archery {

// The pond: a strip that slopes from behind the stage to in front of it, and shows the scene of the frame
// before, upside down and rippling.
class obj1_Agua : public Instance {
 public:
  void draw(Canvas& canvas) override;
  void drawOverlay(Canvas& canvas) override;

 private:
  double spread() const;
  // Where the strip's edge at a depth lies in the reflection, as the shader wants it.
  std::array<double, 4> edgeInReflection(double z) const;
  void drawReflection(const Canvas& canvas);
  void drawTiles(const Canvas& canvas);

  RenderTarget surf_, surf_app_, surf_tex_;  // the finished water, the reflection, the moving tiles
  int grados_ = 0;
  double conteoAgua_ = 0;
};

// The y of the pond's surface at a depth.
double waterLevelAt(double depth);

}  // namespace zorvi::archery
