#pragma once

#include <optional>
#include <string>
#include <vector>

#include "home/rooms/home_control.h"

namespace zorvi {

// The home rooms are wider than the view, which sways across them.
inline constexpr Rect kHomeArea{0, 0, 630, 854};
inline constexpr double kHomeMiddle = kHomeArea.centre().x;
// A control placed at this depth lies just under what the controller draws.
inline constexpr double kHudDepth = -10000;

// A home room of these placements, followed by its controller `camara`.
Room homeRoom(std::string name, std::vector<Placement> placements);

// The controller of every home room. The view follows its sway; it routes the touches behind one input
// gate, and draws the HUD.
class camara : public Instance {
 public:
  void create() override;
  void beginFrame() override;
  void update() override;
  void drawOverlay(Canvas& canvas) override;

  // One thing at a time is held, from the press that takes it until the first finger lifts.
  void hold(Instance& control) { agarrado = control; }
  bool holds(const Instance& control) const { return agarrado.get() == &control; }
  bool free() const { return !agarrado; }
  void letGo() { agarrado = {}; }

  Handle<> agarrado;
  double velocidadx = 0;

 private:
  bool gateOpen();
  void routeTouches();

  double vectorx = -0.05;
};

}  // namespace zorvi
