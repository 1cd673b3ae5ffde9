#pragma once

#include <cstdint>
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

struct AtlasPage {
  std::string path;
  Size size;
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
  bool hasSound(std::string_view name) const { return sounds_.contains(name); }
  const Sprite& sprite(std::string_view name) const;
  const SoundData& sound(std::string_view name) const;
  // The contents of a file, such as "text/languages.txt".
  std::string text(std::string_view file) const;

  const std::vector<AtlasPage>& pages() const { return pages_; }
  // Premultiplied RGBA, top row first.
  std::vector<std::uint8_t> pixels(const AtlasPage& page) const;

 private:
  std::string folder_;
  std::vector<AtlasPage> pages_;
  ByName<Sprite> sprites_;
  ByName<SoundData> sounds_;
};

}  // namespace zorvi
