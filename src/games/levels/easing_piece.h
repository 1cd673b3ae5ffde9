#pragma once

#include "core/slide_in.h"

namespace zorvi {

// A piece that starts some way from its place, and covers a twentieth of what remains in each frame.
class EasingPiece : public Instance {
 public:
  explicit EasingPiece(Vec2 offset) : offset(offset) {}
  void create() override { slide_.start(*this, {x + offset.x, y + offset.y, 20}); }
  void update() override { slide_.step(*this); }

 protected:
  Vec2 offset;

 private:
  SlideIn slide_;
};

}  // namespace zorvi
