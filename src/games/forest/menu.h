#pragma once

#include "platform/world/content.h"

namespace zorvi::forest {

// Adds the menu room, with its mission board and cloud shop.
void addMenu(Content& content);

}  // namespace zorvi::forest
