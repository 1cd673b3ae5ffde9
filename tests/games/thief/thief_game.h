#pragma once

#include <utility>
#include <vector>

#include "games/thief/passer_by.h"
#include "games/thief/street_thief.h"
#include "support/saves.h"

namespace zorvi::thief {

// A game in one of the thief's rooms, with some keys in its mission record.
class ThiefGame : public SavedGame {
 public:
  using Keys = std::vector<std::pair<std::string, double>>;

  explicit ThiefGame(std::string_view room, const Keys& keys = {}, std::uint64_t seed = 1)
      : SavedGame(room, {}, [&](DriveOptions& options) {
          options.game.seed = seed;
          if (keys.empty()) return;
          DataMap record;
          for (const auto& [key, value] : keys) record.set(key, value);
          Storage(options.game.saves).file(kFile).set(kSection, kKey, record);
        }) {}

  // What the record's file holds now; -1 for a key that it lacks.
  int recorded(std::string_view key) const {
    return int(Storage(folder().path()).file(kFile).map(kSection, kKey).number(key, -1));
  }

  obj8_monitoladron& thief() { return *world().first<obj8_monitoladron>(); }
  void holdFinger(bool holding) { hand().hold(holding, {600, 240}); }

  // Clears the street and puts one passer-by ahead of the thief, with any timer stopped at a frame.
  PasserBy& meet(std::string_view kind, double timerFrame = 0, double ahead = 150) {
    world().all<PasserBy>().destroy();
    auto& walker = dynamic_cast<PasserBy&>(world().spawn(kind, thief().x + ahead, kStreetLine, kStreetDepth));
    if (walker.loading) walker.loading->holdFrame(timerFrame);
    return walker;
  }

  // Runs on through an empty street.
  void runAlone(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      world().all<PasserBy>().destroy();
      step();
    }
  }

  bool waitFor(std::string_view kind, int most = 2000) {
    return stepUntil([&] { return count(kind) > 0; }, most);
  }

 private:
  static constexpr const char* kFile = "Misionesquendal.txt";
  static constexpr const char* kSection = "cantidadmagos";
  static constexpr const char* kKey = "ds_magosymagas";
};

}  // namespace zorvi::thief
