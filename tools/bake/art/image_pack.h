// The file that holds a sheet's pixels.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "art/image.h"

namespace zorvi::bake {

// Images compressed one by one and laid end to end, so that the game can load each alone (see BakedImage).
class ImagePack {
 public:
  struct Entry {
    const Image* image;
    std::size_t bytes;
  };

  // Gives the image's number in the pack; equal images share one. The image must outlive the pack.
  std::size_t add(const Image& image);

  const std::vector<Entry>& entries() const { return entries_; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::vector<Entry> entries_;
  std::string bytes_;
};

}  // namespace zorvi::bake
