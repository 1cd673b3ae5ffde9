#pragma once

namespace zorvi {

struct Content;

// Adds the kitchen, with the plate that the pet is fed from.
void addKitchen(Content& content);

}  // namespace zorvi
