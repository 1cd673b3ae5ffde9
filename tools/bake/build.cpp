/*
 * Bakes the sheets and sound recipes of a source folder into an output folder, copies skeletons
 * and texts there, and writes catalogue.json to describe the result. All sources are read and
 * checked for clashing names before the ledger opens, so a bad name stops the run with the output
 * untouched. Sheets and sounds are then baked in parallel through the ledger, which skips what is
 * current. Each result lands in the slot of its source, and the catalogue is put together
 * afterwards on one thread, so its order does not depend on which bake ends first.
 */
#include "build.h"

#include <deque>
#include <map>

#include "art/blank_sprite.h"
#include "art/image_pack.h"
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
    // An emplace that finds the name taken leaves the first entry alone, so `earlier` still tells
    // where the name was first defined. Two uses within one file clash as well.
    const auto [earlier, added] = files_.emplace(name, file);
    if (!added) fail("{}: {} is already defined in {}", file.string(), name, earlier->second.string());
  }

 private:
  std::map<std::string, fs::path> files_;
};

json toJson(const Area& area) { return {area.x, area.y, area.width, area.height}; }

// Writes a sheet's images to `file`. Its frames count images from the sheet's first; an empty one has none.
Product bakeSheet(const Sheet& sheet, const std::string& file, const fs::path& out) {
  const std::vector<Picture> pictures = renderPictures(sheet);
  ImagePack pack;
  json sprites = json::object(), images = json::array();
  for (const Picture& picture : pictures) {
    json frames = json::array();
    for (const Frame& frame : picture.frames) {
      // A frame with an empty area stays in the list as an empty object, so the frames after it
      // keep their numbers. addSheets relies on that emptiness to pass over it.
      json& row = frames.emplace_back(json::object());
      if (!frame.area.empty()) row = {{"image", pack.add(frame.image)}, {"area", toJson(frame.area)}};
    }
    sprites[picture.name] = {
        {"box", toJson(picture.box)}, {"rate", picture.rate}, {"shape", picture.shape}, {"frames", frames}};
  }
  for (const auto& [image, bytes] : pack.entries()) images.push_back({image->width, image->height, bytes});
  writeFile(out / file, pack.bytes());
  // The entry goes into the ledger and may be reused in later runs, so its image numbers must not
  // depend on other sheets. addSheets shifts them in its own copy.
  return {{file}, {{"pack", {{"file", file}, {"images", images}}}, {"sprites", sprites}}};
}

void addSheets(const std::deque<Sheet>& sheets, const fs::path& art, const fs::path& out, Ledger& ledger,
               json& catalogue) {
  // Sized beforehand so that each worker writes to its own element and needs no lock.
  std::vector<Product> products(sheets.size());
  inParallel(sheets.size(), [&](std::size_t i) {
    // The sheet town/house.svg below `art` becomes images/town/house.pack, which serves both as
    // the output file and as the ledger's key.
    const std::string file =
        ("images" / sheets[i].file().lexically_relative(art)).replace_extension(".pack").string();
    products[i] =
        ledger.obtain(file, sheets[i].fingerprint(), [&] { return bakeSheet(sheets[i], file, out); });
  });
  // Image numbers in the catalogue run on through all packs in the order listed. If the first
  // sheet has 3 images, image 1 of the second becomes 4.
  std::size_t firstImage = 0;
  for (Product& product : products) {
    for (json& sprite : product.entry["sprites"]) {
      for (json& frame : sprite["frames"]) {
        // An empty frame has no image number to shift, and reading one from it would throw.
        if (!frame.empty()) frame["image"] = firstImage + frame["image"].get<std::size_t>();
      }
    }
    // Raised after the sprites are done, since their offset counts the images of earlier sheets
    // alone.
    firstImage += product.entry["pack"]["images"].size();
    catalogue["packs"].push_back(product.entry["pack"]);
    // The update would replace a sprite of the same name; checkSprites has already ruled that out.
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
    // The key has no extension; the product's file list holds the full name.
    products[i] =
        ledger.obtain("sounds/" + recipe.name, digest(recipe.text), [&] { return bakeSound(recipe, out); });
  });
  for (std::size_t i = 0; i < recipes.size(); ++i) catalogue["sounds"][recipes[i].name] = products[i].entry;
}

// Copies a source that the game reads as it is, and returns its name in the output.
std::string addCopy(const fs::path& file, const fs::path& assets, const fs::path& out, Ledger& ledger) {
  // The path relative to `assets` is kept, so skeletons/a.skel lands in the same subfolder of
  // `out`.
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
      // The pictures of all sheets must be in place before the first skeleton is parsed, because a
      // skeleton may use pictures of several sheets.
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
      // Must come before the move, which may empty the name. Sounds have a name space of their
      // own, so a sound may be called the same as a picture.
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
  // Each Sheet is built in place and stays there as the deque grows. It holds a reference to
  // `shared`, which therefore has to outlive it.
  std::deque<Sheet> sheets;
  for (const fs::path& file : findSheets(art)) sheets.emplace_back(file, shared);
  const std::vector<fs::path> skeletonFiles = findFiles(assets / "skeletons", ".skel");
  checkSprites(sheets, skeletonFiles);
  const std::vector<Recipe> recipes = readAllRecipes(assets);

  Ledger ledger(out);
  json catalogue = {{"packs", json::array()},
                    {"sprites", json::object()},
                    {"skeletons", json::array()},
                    {"sounds", json::object()}};
  addSheets(sheets, art, out, ledger, catalogue);
  addSounds(recipes, out, ledger, catalogue);
  for (const fs::path& file : skeletonFiles)
    catalogue["skeletons"].push_back(addCopy(file, assets, out, ledger));
  // Texts are not listed in the catalogue, but passing them through the ledger lets the sweep
  // remove them once their source is gone.
  for (const fs::path& file : findFiles(assets / "text", ".txt")) addCopy(file, assets, out, ledger);
  writeFile(out / "catalogue.json", catalogue.dump());
  // Has to follow every call that obtains something, since it deletes the files of any source not
  // asked for in this run.
  ledger.sweep();
  return ledger.bakedCount();
}

}  // namespace zorvi::bake
