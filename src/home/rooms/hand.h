#pragma once

#include "platform/game.h"

namespace zorvi {

// The tutorial's hand. While it is shown, only what lies under it can be pressed.
class objI_mano : public Instance {
 public:
  // Makes a hand that shows where to tap.
  static objI_mano& show(Game& game, Space where, Vec2 point);

  void create() override { animationSpeed = 4; }
  void update() override;
  void destroyed() override { miEfecto.destroy(); }

  // Shows that what lies at a room point is to be dragged.
  void showDrag(Vec2 point, double turn);
  void pointAtRightArrow();
  bool showsDrag() const { return skeleton().playing("animation2"); }

  // Call once a frame: goes along with a drag, and says whether this frame's touches pass the hand.
  bool letsThrough();

 private:
  Vec2 home_;  // where a drag starts
  bool clickoDedo = false;
  Handle<> miEfecto;
};

void addHand(Content& content);

}  // namespace zorvi
