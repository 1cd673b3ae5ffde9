// Pictures of single wardrobe items, for the shop and the closet. They need no render target.
#pragma once

#include "core/player/outfit.h"
#include "platform/game.h"

namespace zorvi {

// Draws the one item that an outfit wears, without the pet, in the middle of `frame` and as large as fits.
// Eyelashes are shown on a pair of eyes; an outfit that wears nothing shows just the eyes, in their colour.
// A costume, like a body colour, is shown on the whole pet: see `stillPet` and PetDrawer.
void drawItem(const Canvas& canvas, const Assets& assets, const Outfit& outfit, const Rect& frame);

}  // namespace zorvi
