#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/player/outfit.h"

namespace zorvi {

// A picture of a necklace, a beard, glasses or a hat, and the slot of `sprMonito` that carries it.
struct Accessory {
  std::string_view slot;
  std::string picture;
  double colour = 0;

  bool operator==(const Accessory&) const = default;
};

// The accessories of an outfit, back to front.
std::vector<Accessory> accessoriesOf(const Outfit& outfit);

}  // namespace zorvi
