#pragma once

#include "platform/world/content.h"

namespace zorvi {

// The whole game: the one place that puts the modules together.
Content zorviContent();

}  // namespace zorvi
