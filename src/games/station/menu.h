#pragma once

#include "platform/game.h"

namespace zorvi::station {

// Adds the menu room, with its podium, mission board and broom shop.
void addMenu(Content& content);

}  // namespace zorvi::station
