#pragma once

#include <string>

#include "platform/game.h"

namespace zorvi::archery {

// Removes an instance, and leaves its picture to rise as light and fade among sparks, under a text if one is
// given.
void burstIntoLight(Instance& source, std::string text = {});

void addLightBurst(Content& content);

}  // namespace zorvi::archery
