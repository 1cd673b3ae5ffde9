#pragma once

#include "games/frame/menu_form.h"

namespace zorvi {

// Adds the kinds of a menu's task button and mission board.
void addMissionBoard(Content& content, const BoardForm& form);

}  // namespace zorvi
