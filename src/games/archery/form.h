#pragma once

#include "games/levels/level_form.h"

namespace zorvi::archery {

// The game's menu, stages and level end.
const LevelForm& levelForm();

}  // namespace zorvi::archery
