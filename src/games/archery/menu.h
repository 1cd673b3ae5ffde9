#pragma once

#include "platform/world/content.h"

namespace zorvi::archery {

// Adds what the archery menu has beyond the frame's pieces.
void addMenuScenery(Content& content);

}  // namespace zorvi::archery
