#pragma once

#include "platform/world/content.h"

namespace zorvi::stairs {

// Adds the menu room.
void addMenu(Content& content);

}  // namespace zorvi::stairs
