#pragma once

namespace zorvi {

struct Content;

// Adds the bath, with its soap and shower.
void addBath(Content& content);

}  // namespace zorvi
