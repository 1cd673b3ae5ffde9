#pragma once

#include "platform/canvas/canvas.h"

namespace zorvi {

// Lays black over a whole screen of this size: for fades, and behind what a game shows at its end.
inline void drawCover(const Canvas& canvas, Size screen, double alpha) {
  if (above(alpha, 0)) canvas.rectangle(Rect::sized(0, 0, screen.width, screen.height), kBlack, alpha);
}

}  // namespace zorvi
