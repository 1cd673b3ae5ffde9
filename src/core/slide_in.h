#pragma once

#include <optional>

#include "platform/game.h"

namespace zorvi {

// Where an entry starts. A coordinate that is left out is already in place.
struct SlideFrom {
  std::optional<double> x, y;
  double divisor = 10;  // each frame covers 1 / divisor of what remains
};

// An entry motion: a piece starts away from where it was made and eases toward that place for ever.
class SlideIn {
 public:
  // Takes the piece's position as its place, and moves it to the start.
  void start(Instance& piece, const SlideFrom& from) {
    place = piece.position();
    from_ = from;
    piece.moveTo({from.x.value_or(piece.x), from.y.value_or(piece.y)});
  }
  void step(Instance& piece) const {
    if (from_.x) piece.x += (place.x - piece.x) / from_.divisor;
    if (from_.y) piece.y += (place.y - piece.y) / from_.divisor;
  }

  Vec2 place;

 private:
  SlideFrom from_;
};

// A piece that slides in and does nothing else.
class SlidingPiece : public Instance {
 public:
  explicit SlidingPiece(const SlideFrom& from) : from_(from) {}
  void create() override { slide.start(*this, from_); }
  void update() override { slide.step(*this); }

  SlideIn slide;

 private:
  SlideFrom from_;
};

}  // namespace zorvi
