#pragma once

#include <string>

#include "core/navigation.h"
#include "games/frame/inspector.h"

namespace zorvi {

// Defaults are the forest run's.
struct CameraForm {
  std::string follows;  // the kind whose x it keeps to; empty for none
  double lead = 200;
  Vec3 eye{427, 240, -400};
  double aspect = 0;  // 0: the overlay's
  Orientation orientation = Orientation::horizontal;
  int shakeStep = 60, firstShakePhase = 0;  // degrees
  double keyStep = 20;                      // of the developer keys A and D
  std::string dibujo;                       // a developer's word, drawn at the eye's x and y
  bool keyRewindsShake = true;              // the developer's right-arrow key shakes from phase 0
};

// The perspective camera of a run. It looks straight into the room from (x, y, z), follows, sways and shakes.
class RunCamera : public Instance {
 public:
  explicit RunCamera(CameraForm form) : form_(std::move(form)) {}
  void create() override;
  void update() override;
  void drawOverlay(Canvas& canvas) override;

  // Goes on from the phase at which the last shake ended; nothing new happens while one runs.
  void shake() { animacion_ = true; }
  void shakeFromStart();

  double z = 0;
  bool following = true;

 protected:
  // A game's own motion, after the follow, the sway and the shake of each frame.
  virtual void steer() {}

 private:
  void hearDeveloperKeys();
  void aim();

  CameraForm form_;
  Inspector inspector_;
  double xx_ = 0;                  // x before it is rounded down
  int grados_ = 180, Grados_ = 0;  // the phases of the sway and the shake
  bool animacion_ = false;
};

}  // namespace zorvi
