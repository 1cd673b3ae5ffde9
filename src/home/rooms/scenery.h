#pragma once

#include "platform/game.h"

namespace zorvi {

// A foreground layer. It shifts against the view's sway, by `vl` for every pixel of it.
class obj_Adelante : public Instance {
 public:
  explicit obj_Adelante(double shift = 1) : vl(shift) {}

  void create() override { start_ = position(); }
  void endFrame() override;

 protected:
  Vec2 start_;
  double vl;
  double xx = 0;  // its own drift
};

// Adds the moving scenery that home rooms can be furnished with.
void addScenery(Content& content);

}  // namespace zorvi
