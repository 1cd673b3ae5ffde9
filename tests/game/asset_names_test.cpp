// A wrong asset name throws only when its line runs, and some lines run rarely.
#include <fstream>
#include <regex>
#include <set>

#include "support/saves.h"

namespace zorvi {
namespace {

// Keys in files, and stems that the code completes.
const std::set<std::string> kNoAssets{"sprite",       "sprite1",       "sprites", "sounds",
                                      "spr_sombrero", "spr_sombreroM", "spr_j8_", "spr_j8_mochila"};

TEST(AssetNames, EverySpriteAndSoundThatTheCodeNamesExists) {
  SavedGame game("room_dormitorio");
  const Assets& assets = game.game().assets();
  const std::regex literal("\"((spr|sound)\\w*)\"");
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ZORVI_SOURCES)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream source(entry.path());
    for (std::string line; std::getline(source, line);) {
      if (line.find("\"s") == std::string::npos) continue;
      for (std::sregex_iterator at(line.begin(), line.end(), literal), end; at != end; ++at)
        names.insert((*at)[1]);
    }
  }
  ASSERT_TRUE(names.contains("sound_click"));
  for (const std::string& name : names) {
    if (kNoAssets.contains(name)) continue;
    EXPECT_NO_THROW(name.starts_with("spr") ? void(assets.sprite(name)) : void(assets.sound(name))) << name;
  }
}

}  // namespace
}  // namespace zorvi
