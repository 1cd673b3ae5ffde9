#pragma once

#include "platform/world/content.h"

namespace zorvi::forest {

// Adds the play room, with its controller, runner and camera.
void addRun(Content& content);

}  // namespace zorvi::forest
