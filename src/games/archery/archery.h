#pragma once

namespace zorvi {

struct Content;

// Adds the kinds and rooms of the archery game.
void addArchery(Content& content);

}  // namespace zorvi
