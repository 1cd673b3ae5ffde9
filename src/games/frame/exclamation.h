#pragma once

#include "games/frame/menu.h"

namespace zorvi {

inline constexpr const char* kExclamationPicture = "spr_run_exclamation";

// The blinking mark that rides along with a menu button. A panel that another button opened covers it.
class Exclamation : public Instance {
 public:
  Exclamation(Instance& button, double offset) : button_(button), offset_(offset) {}

  // `ahead` is how many depth steps it lies in front of the button.
  static void putOn(Instance& button, const std::string& kind, double offset, double ahead = 1) {
    button.spawnAs<Exclamation>(kind, button.x, button.y - 10, button.depth - ahead, button, offset);
  }
  void create() override {
    setScale(0.6);
    animationSpeed = 4;
  }
  void update() override { x = button_->x + offset_; }
  void drawOverlay(Canvas& canvas) override {
    if (!menuOf(*this).panelCovers(*button_)) Instance::drawOverlay(canvas);
  }

 private:
  Handle<> button_;
  double offset_;
};

}  // namespace zorvi
