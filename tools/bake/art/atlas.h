// Packs frames into texture pages.
#pragma once

#include <cstddef>
#include <vector>

#include "art/image.h"

namespace zorvi::bake {

// Where a frame's pixels went. An empty frame has an empty rectangle.
struct Placement {
  std::size_t page = 0;
  PixelRect source;
};

struct Atlas {
  std::vector<Image> pages;
  std::vector<std::vector<Placement>> placements;  // by picture, then by frame
};

// Fills few and tight pages in source order. Equal frames share their pixels.
Atlas packAtlas(const std::vector<Picture>& pictures);

}  // namespace zorvi::bake
