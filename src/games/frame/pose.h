#pragma once

#include "platform/game.h"

namespace zorvi {

// Shows one frame of an animation, starting the animation first if its track plays another.
inline void pose(Instance& figure, std::string_view animation, double frame, int track = 0) {
  Skeleton& skeleton = figure.skeleton();
  if (!skeleton.playing(animation, track)) skeleton.play(animation, track);
  skeleton.setFrame(frame, track);
}

}  // namespace zorvi
