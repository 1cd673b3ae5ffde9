#pragma once

namespace zorvi {

struct Content;

// Adds the kinds and rooms of start-up and the shared services.
void addCore(Content& content);

}  // namespace zorvi
