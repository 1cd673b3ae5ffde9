// The settings panel: the pet's name and the language. A room offers it by placing `objConfig_boton`, whose
// depth the panel takes.
#pragma once

namespace zorvi {

class Game;
struct Content;

bool settingsOpen(Game& game);

void addSettings(Content& content);

}  // namespace zorvi
