#pragma once

namespace zorvi {

struct Content;

// Adds the games room, with its torches and the tiles of the eight games.
void addGamesRoom(Content& content);

}  // namespace zorvi
