#pragma once

namespace zorvi {

struct Content;

// Adds the kinds and rooms of the shop.
void addShop(Content& content);

}  // namespace zorvi
