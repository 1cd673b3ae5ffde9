#pragma once

namespace zorvi {

struct Content;

// Adds the kinds and rooms of the broom flight game.
void addFlight(Content& content);

}  // namespace zorvi
