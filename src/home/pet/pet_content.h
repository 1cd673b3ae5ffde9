#pragma once

namespace zorvi {

struct Content;

// Adds the kinds and rooms of the pet.
void addPet(Content& content);

}  // namespace zorvi
