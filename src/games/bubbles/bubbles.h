#pragma once

namespace zorvi {

struct Content;

// Adds the kinds and rooms of the bubble shooter.
void addBubbles(Content& content);

}  // namespace zorvi
