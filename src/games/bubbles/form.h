#pragma once

#include "games/levels/level_form.h"

namespace zorvi::bubbles {

// The bubble shooter's menu and end, as the level-game frame wants them.
const LevelForm& levelForm();

}  // namespace zorvi::bubbles
