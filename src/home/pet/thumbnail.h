#pragma once

#include "platform/game.h"

namespace zorvi {

// The pet in the worn outfit at one fifth of its size: the player's picture in the games.
Sprite makeThumbnail(Game& game);

}  // namespace zorvi
