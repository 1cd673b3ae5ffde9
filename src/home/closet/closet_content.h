#pragma once

namespace zorvi {

struct Content;

// Adds the kinds and rooms of the closet.
void addCloset(Content& content);

}  // namespace zorvi
