#pragma once

#include "games/levels/level_form.h"

namespace zorvi {

// Adds the kinds of the play, next, restart and home buttons. One kind may serve in both rooms.
void addLevelButtons(Content& content, const LevelForm& form);

}  // namespace zorvi
