#pragma once

namespace zorvi {

struct Content;

// Adds the kinds and rooms of the forest trap run.
void addForest(Content& content);

}  // namespace zorvi
