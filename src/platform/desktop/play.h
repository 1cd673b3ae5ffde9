#pragma once

#include <string>

#include "platform/game.h"

namespace zorvi {

// The player's own folder for saved files, made when it is missing, with a slash at its end. Throws when
// there is none.
std::string findSavesFolder();

// The desktop's language as a two-letter code.
std::string findLanguage();

// Plays a game in a window until the player closes it. Throws when it cannot start.
void playInWindow(const GameOptions& options, Content content);

}  // namespace zorvi
