#pragma once

#include "games/levels/level_form.h"

namespace zorvi::candy {

// The candy game's menu and level end.
const LevelForm& levelForm();

}  // namespace zorvi::candy
