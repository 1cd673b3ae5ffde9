#pragma once

namespace zorvi {

struct Content;

// Adds the kinds and rooms of the candy groups game.
void addCandy(Content& content);

}  // namespace zorvi
