#pragma once

#include "platform/game.h"

namespace zorvi::archery {

// The pond: a strip that slopes from behind the stage to in front of it, and shows the scene of the frame
// before, upside down and rippling.
class obj1_Agua : public Instance {
 public:
  void create() override;
  void draw(Canvas& canvas) override;
  void drawOverlay(Canvas& canvas) override;

 private:
  RenderTarget surf_tex_;  // one water tile, for the shader to repeat
  Sprite lastScene_;
  int grados_ = 0;
  double conteoAgua_ = 0;
};

// The y of the pond's surface at a depth.
double waterLevelAt(double depth);

}  // namespace zorvi::archery
