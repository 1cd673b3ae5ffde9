#pragma once

namespace zorvi {

struct Content;

// Adds the kinds and rooms of the station bounce game.
void addStation(Content& content);

}  // namespace zorvi
