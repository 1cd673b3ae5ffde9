#pragma once

#include <cstdint>

#include "platform/game.h"

namespace zorvi {

// What a box says. The first three follow one another in the tutorial, and end in its pointing hand.
enum class Message : std::uint8_t { welcome, naming, care, moreLevels };

// Opens a message box (`obj_cuadrado_texto`), hung from the middle of its top edge in the overlay.
void openMessageBox(Game& game, Message message, Vec2 at, double depth);
bool messageBoxOpen(Game& game);

void addMessageBox(Content& content);

}  // namespace zorvi
