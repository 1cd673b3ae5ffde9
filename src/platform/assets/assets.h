#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sprites/sprite.h"

namespace zorvi {

// A missing or broken asset, or a name that no asset bears.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The pixels of one frame: an LZ4 block in its sheet's file. Around them lies a border that repeats their
// edge and fills them up to whole texels of the coarsest mipmap, so that filtering takes nothing from
// neighbours.
struct BakedImage {
  static constexpr int kBorder = 4, kLongestSide = 2040;

  Size size;  // without the border
  std::shared_ptr<const std::string> path;
  int offset = 0, bytes = 0;

  Size borderedSize() const;
  // Fills `pixels` with premultiplied RGBA, top row first, border and all.
  void unpack(std::vector<std::uint8_t>& pixels) const;
};

struct SoundData {
  std::string name, path;
  double seconds = 0;
};

// A table by name that can be asked with any kind of string.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
template <class T>
using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

// The baked assets. They never change, so any number of games can share them.
class Assets {
 public:
  explicit Assets(std::string folder);

  bool hasSprite(std::string_view name) const { return sprites_.contains(name); }
  const Sprite& sprite(std::string_view name) const;
  const SoundData& sound(std::string_view name) const;
  // The contents of a file, such as "text/languages.txt".
  std::string text(std::string_view file) const;

  // The images that the sprites' frames refer to by number.
  const std::vector<BakedImage>& images() const { return images_; }

 private:
  std::string folder_;
  std::vector<BakedImage> images_;
  ByName<Sprite> sprites_;
  ByName<SoundData> sounds_;
};

}  // namespace zorvi
