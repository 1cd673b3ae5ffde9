#include "games/flight/hoop.h"

namespace zorvi::flight {
namespace {

constexpr Vec2 kRingFromFoot{-12, -388};

// The pole and the near half of the ring. It stands on its foot.
class obj9_argolla : public Instance {
 public:
  void create() override {
    spawn<obj9_argollaatras>(x + kRingFromFoot.x, y + kRingFromFoot.y, kFlyingDepth + 1);
  }
};

// A ring of light: it shrinks to a point, then spreads wide as it fades.
class obj9_efectoargolla : public Instance {
 public:
  void create() override { audio().play("sound_j9_argolla"); }
  void update() override {
    setScale(xscale - 0.07);
    x += speed_;
    speed_ -= 0.01;
    alpha -= 0.01;
    if (atMost(alpha, 0)) destroy();
  }
  void draw(Canvas& canvas) override { canvas.additive().draw(*this); }

 private:
  double speed_ = 4;
};

}  // namespace

void obj9_argollaatras::flash() {
  if (!miargolla_) miargolla_ = spawn<obj9_efectoargolla>(x, y, depth - 2);
}

void addHoops(Content& content) {
  content.addKinds({
      {"obj9_argolla", "obj9_padreobjetos", "spr_j9_argolla", behaviour<obj9_argolla>()},
      {"obj9_argollaatras", "obj9_padreobjetos", "spr_j9_argollaatras", behaviour<obj9_argollaatras>()},
      {"obj9_efectoargolla", "", "spr_j9_efectoargolla", behaviour<obj9_efectoargolla>()},
  });
}

}  // namespace zorvi::flight
