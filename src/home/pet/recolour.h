// Recolouring by a colour value: a turn of all hues, or black.
#pragma once

#include "platform/game.h"

namespace zorvi {

// A canvas that recolours whatever is drawn on it.
Canvas recoloured(const Canvas& canvas, double colour);

// A recoloured copy of a picture, with the same origin. Colour 0 needs none, and gives the picture itself.
Sprite spriteSurf(Game& game, const Sprite& source, double colour);

}  // namespace zorvi
