/*
 * Builds the pack by appending. For an image with no equal in the pack, add repeats its edge
 * pixels outwards, turns it into RGBA bytes, compresses them and puts the block at the end.
 * Entries keep the order of their blocks, so a block starts at the sum of the sizes before it.
 */
#include "art/image_pack.h"

#include <lz4hc.h>

#include <algorithm>

#include "platform/assets/assets.h"

namespace zorvi::bake {
namespace {

// The image with its edge pixels repeated outwards.
Image bordered(const Image& image) {
  const Size size = BakedImage{.size = {image.width, image.height}}.borderedSize();
  Image wider(size.width, size.height);
  for (int y = 0; y < size.height; ++y) {
    const int row = std::clamp(y - BakedImage::kBorder, 0, image.height - 1);
    for (int x = 0; x < size.width; ++x) {
      wider.at(x, y) = image.at(std::clamp(x - BakedImage::kBorder, 0, image.width - 1), row);
    }
  }
  return wider;
}

std::string compress(const std::string& bytes) {
  const int size = static_cast<int>(bytes.size());
  std::string block(static_cast<std::size_t>(LZ4_compressBound(size)), '\0');
  // The buffer has room for the worst case that LZ4 can produce, and is cut to the used length
  // afterwards.
  const int used =
      LZ4_compress_HC(bytes.data(), block.data(), size, static_cast<int>(block.size()), LZ4HC_CLEVEL_MIN);
  block.resize(static_cast<std::size_t>(used));
  return block;
}

}  // namespace

std::size_t ImagePack::add(const Image& image) {
  const auto equal =
      std::ranges::find_if(entries_, [&](const Entry& entry) { return *entry.image == image; });
  if (equal != entries_.end()) return static_cast<std::size_t>(equal - entries_.begin());
  const std::string block = compress(bordered(image).rgba());
  bytes_ += block;
  entries_.push_back({&image, block.size()});
  return entries_.size() - 1;
}

}  // namespace zorvi::bake
