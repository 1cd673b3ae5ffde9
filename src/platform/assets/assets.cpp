#include "platform/assets/assets.h"

#include <lz4.h>

#include <nlohmann/json.hpp>

#include "platform/skeleton/skeleton.h"
#include "platform/storage/disk.h"

namespace zorvi {
namespace {

Rect readRect(const nlohmann::json& row) { return Rect::sized(row.at(0), row.at(1), row.at(2), row.at(3)); }

Sprite readSprite(const std::string& name, const nlohmann::json& row, const std::vector<AtlasPage>& pages) {
  SpriteData sprite{.name = name, .box = readRect(row.at("box")), .rate = row.at("rate")};
  sprite.shape = Shape::parse(row.at("shape").get<std::string>());
  if (sprite.shape.empty()) sprite.shape = sprite.box;
  for (const auto& frameRow : row.at("frames")) {
    SpriteFrame& frame = sprite.frames.emplace_back();
    const Rect source = readRect(frameRow.at("source"));
    if (source.width() == 0) continue;
    frame.page = frameRow.at("page");
    const Size page = pages.at(frame.page).size;
    frame.uv = {source.left / page.width, source.top / page.height, source.right / page.width,
                source.bottom / page.height};
    frame.area = readRect(frameRow.at("area"));
  }
  return std::make_shared<const SpriteData>(std::move(sprite));
}

std::string contents(const std::string& path) {
  auto text = readFile(path);
  if (!text) throw AssetError("the asset file " + path + " is missing");
  return std::move(*text);
}

}  // namespace

Assets::Assets(std::string folder) : folder_(std::move(folder) + "/") {
  try {
    const auto catalogue = nlohmann::json::parse(text("catalogue.json"));
    for (const auto& row : catalogue.at("pages")) {
      pages_.push_back({folder_ + row.at("file").get<std::string>(), {row.at("width"), row.at("height")}});
    }
    for (const auto& [name, row] : catalogue.at("sprites").items())
      sprites_[name] = readSprite(name, row, pages_);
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

std::vector<std::uint8_t> Assets::pixels(const AtlasPage& page) const {
  const std::string packed = contents(page.path);
  const int bytes = page.size.width * page.size.height * 4;
  std::vector<std::uint8_t> unpacked(bytes);
  if (LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(unpacked.data()), int(packed.size()),
                          bytes) != bytes) {
    throw AssetError("the asset file " + page.path + " is broken");
  }
  return unpacked;
}

const Sprite& SpriteRef::in(const Assets& assets) const { return sprite_ ? *sprite_ : assets.sprite(name_); }

}  // namespace zorvi
