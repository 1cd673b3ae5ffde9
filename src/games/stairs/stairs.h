#pragma once

namespace zorvi {

struct Content;

// Adds the kinds and rooms of the stair timing game.
void addStairs(Content& content);

}  // namespace zorvi
