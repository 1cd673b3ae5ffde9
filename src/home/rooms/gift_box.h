#pragma once

namespace zorvi {

struct Content;

// Adds `objI_caja`, the gift box that the pet arrives in.
void addGiftBox(Content& content);

}  // namespace zorvi
