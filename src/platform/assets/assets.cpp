/*
 * Reads a folder's catalogue.json into tables of images, sprites and sounds, and unpacks single
 * images when asked. The order in the constructor matters: packs come first, because a sprite's
 * frame names its image by position in the list that the packs fill, and skeletons come last,
 * because they look up their pictures among the sprites already read. Pixels stay on disk, as an
 * image keeps only its file, offset and length, and each unpacking opens the file anew. JSON
 * errors met while loading are turned into AssetError.
 */
#include "platform/assets/assets.h"

#include <lz4.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/skeleton/skeleton.h"
#include "platform/storage/disk.h"

namespace zorvi {
namespace {

AssetError broken(const std::string& path) { return AssetError("the asset file " + path + " is broken"); }
AssetError missing(const std::string& path) { return AssetError("the asset file " + path + " is missing"); }

Rect readRect(const nlohmann::json& row) { return Rect::sized(row.at(0), row.at(1), row.at(2), row.at(3)); }

// The catalogue gives no offsets: each is the sum of the lengths before it, so the rows must
// follow the order of the blocks in the file. Blocks of 100, 250 and 80 bytes begin at 0, 100 and
// 350.
void readPack(const std::string& folder, const nlohmann::json& row, std::vector<BakedImage>& images) {
  const auto path = std::make_shared<const std::string>(folder + row.at("file").get<std::string>());
  int offset = 0;
  for (const auto& imageRow : row.at("images")) {
    const BakedImage image{{imageRow.at(0), imageRow.at(1)}, path, offset, imageRow.at(2)};
    const auto [shorter, longer] = std::minmax(image.size.width, image.size.height);
    // With its border, an image of the longest side measures 2048 texels, which is exactly the
    // width of the atlas page.
    if (shorter < 1 || longer > BakedImage::kLongestSide || image.bytes < 1) throw broken(*path);
    images.push_back(image);
    offset += image.bytes;
  }
}

Sprite readSprite(const std::string& name, const nlohmann::json& row, int images) {
  SpriteData sprite{.name = name, .box = readRect(row.at("box")), .rate = row.at("rate")};
  sprite.shape = Shape::parse(row.at("shape").get<std::string>());
  if (sprite.shape.empty()) sprite.shape = sprite.box;
  for (const auto& frameRow : row.at("frames")) {
    SpriteFrame& frame = sprite.frames.emplace_back();
    // An empty row still takes its place in the list, so that the frames after it keep their
    // numbers.
    if (frameRow.empty()) continue;
    frame.image = frameRow.at("image");
    // The atlas indexes its entries by this number without a check, so a bad one has to be stopped
    // here.
    if (frame.image < 0 || frame.image >= images) throw AssetError("the sprite " + name + " is broken");
    frame.uv = {0, 0, 1, 1};
    frame.area = readRect(frameRow.at("area"));
  }
  return std::make_shared<const SpriteData>(std::move(sprite));
}

std::string contents(const std::string& path) {
  auto text = readFile(path);
  if (!text) throw missing(path);
  return std::move(*text);
}

}  // namespace

Size BakedImage::borderedSize() const {
  // Rounds up to a multiple of the border, then adds a border on both sides: 30 becomes 32 and
  // then 40, 33 becomes 36 and then 44.
  const auto side = [](int pixels) { return (pixels + kBorder - 1) / kBorder * kBorder + 2 * kBorder; };
  return {side(size.width), side(size.height)};
}

void BakedImage::unpack(std::vector<std::uint8_t>& pixels) const {
  std::ifstream file(*path, std::ios::binary);
  if (!file) throw missing(*path);
  const auto block = std::make_unique_for_overwrite<char[]>(bytes);
  const auto [width, height] = borderedSize();
  const int unpacked = width * height * 4;
  pixels.resize(unpacked);
  // A block must fill the buffer to the last byte. A short read, an LZ4 error (a negative result)
  // and a block that unpacks to less all count as broken.
  if (!file.seekg(offset).read(block.get(), bytes) ||
      LZ4_decompress_safe(block.get(), reinterpret_cast<char*>(pixels.data()), bytes, unpacked) != unpacked) {
    throw broken(*path);
  }
}

Assets::Assets(std::string folder) : folder_(std::move(folder) + "/") {
  try {
    const auto catalogue = nlohmann::json::parse(text("catalogue.json"));
    for (const auto& row : catalogue.at("packs")) readPack(folder_, row, images_);
    for (const auto& [name, row] : catalogue.at("sprites").items())
      sprites_[name] = readSprite(name, row, int(images_.size()));
    for (const auto& [name, row] : catalogue.at("sounds").items()) {
      sounds_[name] = {name, folder_ + row.at("file").get<std::string>(), row.at("seconds")};
    }
    const auto picture = [this](std::string_view name) { return hasSprite(name) ? sprite(name) : nullptr; };
    for (const std::string file : catalogue.at("skeletons")) {
      for (const Sprite& figure : parseSkeletons(text(file), file, picture)) sprites_[figure->name] = figure;
    }
  } catch (const nlohmann::json::exception&) {
    throw AssetError("the asset catalogue in " + folder_ + " is broken");
  }
}

const Sprite& Assets::sprite(std::string_view name) const {
  const auto found = sprites_.find(name);
  if (found == sprites_.end()) throw AssetError("there is no sprite " + std::string(name));
  return found->second;
}

const SoundData& Assets::sound(std::string_view name) const {
  const auto found = sounds_.find(name);
  if (found == sounds_.end()) throw AssetError("there is no sound " + std::string(name));
  return found->second;
}

std::string Assets::text(std::string_view file) const { return contents(folder_ + std::string(file)); }

const Sprite& SpriteRef::in(const Assets& assets) const { return sprite_ ? *sprite_ : assets.sprite(name_); }

}  // namespace zorvi
