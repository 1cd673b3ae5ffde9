#pragma once

#include "games/levels/level_form.h"

namespace zorvi {

// Adds the menu room with its title, hint and stage chooser.
void addLevelMenu(Content& content, const LevelForm& form);

}  // namespace zorvi
