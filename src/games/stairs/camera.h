#pragma once

#include "games/frame/run_camera.h"
#include "games/stairs/step.h"

namespace zorvi::stairs {

// Glides to the rest height of the step that is to be fixed next, and fades the room in from black.
class obj4_camara : public RunCamera {
 public:
  obj4_camara();
  void create() override;
  void drawOverlay(Canvas& canvas) override;

  Handle<obj4_rejaclara> mireja;  // the step that it follows

 private:
  void steer() override;

  double mirejay_ = 0;     // the height that it makes for
  double roomEmpezo_ = 1;  // the black cover's opacity
};

}  // namespace zorvi::stairs
