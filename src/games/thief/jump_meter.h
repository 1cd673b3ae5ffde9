// The jump meter and its button, in the overlay.
#pragma once

#include "core/tap_button.h"

namespace zorvi::thief {

// The meter: it fills at the backpack's rate, whatever the thief does.
class obj8_termometro : public Instance {
 public:
  explicit obj8_termometro(double rate) : tiempotermometro(rate) {}
  void create() override { setScale(0.8); }
  void drawOverlay(Canvas& canvas) override;

  bool full() const { return full_; }
  void empty() { tamanhoy = 0, full_ = false; }

 private:
  double tiempotermometro;
  double tamanhoy = 0;
  bool full_ = false;
};

// The button: while the meter is full it sends out rings, and a tap spends the meter on a jump.
class obj8_botonsalto : public Instance {
 public:
  explicit obj8_botonsalto(obj8_termometro& meter) : meter_(meter) {}
  void create() override;
  void update() override;

 private:
  Handle<obj8_termometro> meter_;
  Tap tap_{{.boxReach = 20, .click = Click::never}};  // a hurried finger may land beside it
  int conteo_argolla = 0;
};

// A ring that grows and fades around the armed button.
class obj8_argollabotonsalto : public Instance {
 public:
  void update() override;
};

}  // namespace zorvi::thief
