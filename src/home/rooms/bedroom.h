#pragma once

#include "platform/game.h"

namespace zorvi {

inline constexpr Vec2 kBedroomPetPlace{310, 700};

// Adds the bedroom, where the pet sleeps.
void addBedroom(Content& content);

}  // namespace zorvi
