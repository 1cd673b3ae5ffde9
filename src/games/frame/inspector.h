#pragma once

#include "platform/game.h"

namespace zorvi {

// A developer's list of the room's instances. Space opens and closes it, the wheel scrolls it and the pointer
// selects. While it is closed, J and L, U and O, K and I move the selected instance in x, y and depth.
class Inspector {
 public:
  // Call in every overlay draw.
  void scrMover3d(Game& game, const Canvas& canvas);

 private:
  void list(Game& game, const Canvas& canvas);
  void nudge(const Input& input, const Canvas& canvas) const;

  bool open_ = false;
  int iInicial_ = 0;
  Handle<> selected_;
  Colour ownTint_;  // of the selected instance, which is red while the list is open
};

}  // namespace zorvi
