// Turns a recipe or a score into its finished wave.
#pragma once

#include "sound/recipe.h"
#include "sound/wave.h"

namespace zorvi::bake {

// Effects come out in mono and music in stereo, each at its standard loudness and free of clicks.
Wave mixDown(const Recipe& recipe);

}  // namespace zorvi::bake
