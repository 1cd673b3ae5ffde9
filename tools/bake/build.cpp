#include "build.h"

#include <lz4hc.h>

#include <deque>
#include <map>

#include "art/atlas.h"
#include "art/blank_sprite.h"
#include "art/render.h"
#include "ledger.h"
#include "platform/assets/assets.h"
#include "platform/skeleton/skeleton.h"
#include "sound/mixdown.h"

namespace zorvi::bake {
namespace {

using nlohmann::json;

// The file that defines each name of one name space.
class Names {
 public:
  void add(const std::string& name, const fs::path& file) {
    const auto [earlier, added] = files_.emplace(name, file);
    if (!added) fail("{}: {} is already defined in {}", file.string(), name, earlier->second.string());
  }

 private:
  std::map<std::string, fs::path> files_;
};

std::string compress(const std::string& bytes) {
  const int size = static_cast<int>(bytes.size());
  std::string block(static_cast<std::size_t>(LZ4_compressBound(size)), '\0');
  const int used =
      LZ4_compress_HC(bytes.data(), block.data(), size, static_cast<int>(block.size()), LZ4HC_CLEVEL_MIN);
  block.resize(static_cast<std::size_t>(used));
  return block;
}

json toJson(const Area& area) { return {area.x, area.y, area.width, area.height}; }
json toJson(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// Writes a sheet's pages as `stem`-0.lz4 and so on. Its frames count pages from the sheet's first.
Product bakeSheet(const Sheet& sheet, const std::string& stem, const fs::path& out) {
  const std::vector<Picture> pictures = renderPictures(sheet);
  const Atlas atlas = packAtlas(pictures);
  Product product{{}, {{"pages", json::array()}, {"sprites", json::object()}}};
  for (const Image& page : atlas.pages) {
    const std::string file = fmt::format("{}-{}.lz4", stem, product.files.size());
    writeFile(out / file, compress(page.rgba()));
    product.files.push_back(file);
    product.entry["pages"].push_back({{"file", file}, {"width", page.width}, {"height", page.height}});
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& picture = pictures[i];
    json frames = json::array();
    for (std::size_t frame = 0; frame < picture.frames.size(); ++frame) {
      const Placement& placement = atlas.placements[i][frame];
      frames.push_back({{"page", placement.page},
                        {"source", toJson(placement.source)},
                        {"area", toJson(picture.frames[frame].area)}});
    }
    product.entry["sprites"][picture.name] = {
        {"box", toJson(picture.box)}, {"rate", picture.rate}, {"shape", picture.shape}, {"frames", frames}};
  }
  return product;
}

void addSheets(const std::deque<Sheet>& sheets, const fs::path& art, const fs::path& out, Ledger& ledger,
               json& catalogue) {
  std::vector<Product> products(sheets.size());
  inParallel(sheets.size(), [&](std::size_t i) {
    const std::string stem =
        ("pages" / sheets[i].file().lexically_relative(art)).replace_extension().string();
    products[i] =
        ledger.obtain(stem, sheets[i].fingerprint(), [&] { return bakeSheet(sheets[i], stem, out); });
  });
  for (Product& product : products) {
    const std::size_t firstPage = catalogue["pages"].size();
    for (const json& page : product.entry["pages"]) catalogue["pages"].push_back(page);
    for (json& sprite : product.entry["sprites"]) {
      for (json& frame : sprite["frames"]) {
        if (frame["source"][2] != 0) frame["page"] = firstPage + frame["page"].get<std::size_t>();
      }
    }
    catalogue["sprites"].update(product.entry["sprites"]);
  }
}

Product bakeSound(const Recipe& recipe, const fs::path& out) {
  const Wave wave = mixDown(recipe);
  const std::string extension = recipe.isMusic() ? ".ogg" : ".wav";
  const std::string file = "sounds/" + recipe.name + extension;
  writeFile(out / file, encode(wave, extension));
  return {{file}, {{"file", file}, {"seconds", wave.seconds()}}};
}

void addSounds(const std::vector<Recipe>& recipes, const fs::path& out, Ledger& ledger, json& catalogue) {
  std::vector<Product> products(recipes.size());
  inParallel(recipes.size(), [&](std::size_t i) {
    const Recipe& recipe = recipes[i];
    products[i] =
        ledger.obtain("sounds/" + recipe.name, digest(recipe.text), [&] { return bakeSound(recipe, out); });
  });
  for (std::size_t i = 0; i < recipes.size(); ++i) catalogue["sounds"][recipes[i].name] = products[i].entry;
}

// Copies a source that the game reads as it is, and returns its name in the output.
std::string addCopy(const fs::path& file, const fs::path& assets, const fs::path& out, Ledger& ledger) {
  std::string name = file.lexically_relative(assets).string();
  const std::string contents = readFile(file);
  ledger.obtain(name, digest(contents), [&] {
    writeFile(out / name, contents);
    return Product{{name}, {}};
  });
  return name;
}

// Pictures and skeletons share their names, and skeletons may show only pictures that exist.
void checkSprites(const std::deque<Sheet>& sheets, const std::vector<fs::path>& skeletonFiles) {
  Names names;
  ByName<Sprite> pictures;
  for (const Sheet& sheet : sheets) {
    for (const PictureSource& source : sheet.pictures()) {
      names.add(source.name, sheet.file());
      pictures[source.name] = blankSprite(source);
    }
  }
  const auto picture = [&](std::string_view name) { return pictures[std::string(name)]; };
  for (const fs::path& file : skeletonFiles) {
    for (const Sprite& skeleton : parseSkeletons(readFile(file), file.string(), picture))
      names.add(skeleton->name, file);
  }
}

std::vector<Recipe> readAllRecipes(const fs::path& assets) {
  std::vector<Recipe> recipes;
  Names names;
  for (const fs::path& file : findRecipeFiles(assets)) {
    for (Recipe& recipe : readRecipes(file)) {
      names.add(recipe.name, recipe.origin);
      recipes.push_back(std::move(recipe));
    }
  }
  return recipes;
}

}  // namespace

int build(const fs::path& assets, const fs::path& out) {
  if (!fs::is_directory(assets)) fail("{}: there is no such folder", assets.string());
  const fs::path art = assets / "art";
  const Definitions shared = loadSharedDefinitions(art);
  std::deque<Sheet> sheets;
  for (const fs::path& file : findSheets(art)) sheets.emplace_back(file, shared);
  const std::vector<fs::path> skeletonFiles = findFiles(assets / "skeletons", ".skel");
  checkSprites(sheets, skeletonFiles);
  const std::vector<Recipe> recipes = readAllRecipes(assets);

  Ledger ledger(out);
  json catalogue = {{"pages", json::array()},
                    {"sprites", json::object()},
                    {"skeletons", json::array()},
                    {"sounds", json::object()}};
  addSheets(sheets, art, out, ledger, catalogue);
  addSounds(recipes, out, ledger, catalogue);
  for (const fs::path& file : skeletonFiles)
    catalogue["skeletons"].push_back(addCopy(file, assets, out, ledger));
  for (const fs::path& file : findFiles(assets / "text", ".txt")) addCopy(file, assets, out, ledger);
  writeFile(out / "catalogue.json", catalogue.dump());
  ledger.sweep();
  return ledger.bakedCount();
}

}  // namespace zorvi::bake
