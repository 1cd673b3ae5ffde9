// The player's move, and what lines, blasts and pops clear.
#pragma once

#include <vector>

#include "games/candy/board.h"

namespace zorvi::candy {

// Marks the members of every group that is large enough to leave a special.
void showHints(const std::vector<Group>& groups);

// Plays a tap on a candy of a settled board. Tells whether it used a move.
bool playTap(const Instance& control, obj6_dulce& tapped, const std::vector<Group>& groups);

// Removes, scores and sets off every candy that a line or blast touches. Gives the number of blocks broken.
int hitCandies(const Instance& control);

// Removes every jelly that a line, a blast or a candy pop touches.
void clearJelly(const Instance& control);

}  // namespace zorvi::candy
