#pragma once

#include "platform/game.h"

namespace zorvi::station {

// Adds the play room and all its kinds.
void addRun(Content& content);

}  // namespace zorvi::station
