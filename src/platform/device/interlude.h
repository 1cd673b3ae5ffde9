#pragma once

#include "platform/math/geometry.h"

namespace zorvi {

class Canvas;

// The local rewarded video's picture in one of its frames: the pet gathers coins from a balloon at dusk.
void drawInterlude(const Canvas& canvas, Size overlay, int frame);

}  // namespace zorvi
