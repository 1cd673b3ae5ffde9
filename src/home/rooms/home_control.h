// What the home controller routes touches to.
#pragma once

#include <cstdint>

#include "platform/game.h"

namespace zorvi {

class camara;

// The order in which a frame's touches are offered.
enum class TouchStep : std::uint8_t {
  tiles,
  arrows,
  bottomBar,
  soap,
  shopList,
  tryOn,
  plateItem,
  plateArrows,
  pet,
  closet,
};

// A piece of a home room that is touched only through the home controller's input gate.
class HomeControl : public Instance {
 public:
  explicit HomeControl(TouchStep step) : step_(step) {}

  TouchStep touchStep() const { return step_; }
  // Called in every frame in which the gate is open: by step, then in creation order.
  virtual void route(camara& home) = 0;

 protected:
  // Where a touch is, in this control's space.
  Vec2 pointOf(const Touch& touch) const { return space == Space::overlay ? touch.overlay : touch.room; }
  // The small box around a touch that a press must bring onto a control.
  Rect pressBox(const Touch& touch) const { return Rect::around(pointOf(touch), 5); }

 private:
  TouchStep step_;
};

// A button that a press takes hold of and shrinks, and that acts on a release near it.
class RoutedButton : public HomeControl {
 public:
  using HomeControl::HomeControl;

  void route(camara& home) override;

 protected:
  virtual void act(camara& home) = 0;
  // Whether a press at this point may take the button.
  virtual bool accepts(const camara& /*home*/, Vec2 /*point*/) const { return true; }

  bool releasedNear(const Touch& touch) const;
  void setPressed(bool pressed);

 private:
  bool pressed_ = false;
};

// A button of the bottom bar. It stays on the one frame that it is given.
class obj_boton : public RoutedButton {
 public:
  explicit obj_boton(int picture = 0) : RoutedButton(TouchStep::bottomBar), picture_(picture) {}

  void create() override;
  void route(camara& home) override;

 private:
  int picture_;
};

}  // namespace zorvi
