#pragma once

namespace zorvi {

struct Content;

// Adds the kinds and rooms of the street thief game.
void addThief(Content& content);

}  // namespace zorvi
