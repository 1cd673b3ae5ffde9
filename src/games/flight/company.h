// Who else is in the air: balls, rival flyers and the comet.
#pragma once

#include "platform/game.h"

namespace zorvi::flight {

// Call in every frame: while there are few rivals, one more comes ahead of the camera and one behind it.
void keepRivalsComing(Game& game, double cameraX);

void addCompany(Content& content);

}  // namespace zorvi::flight
