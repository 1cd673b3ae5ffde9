#pragma once

#include "games/thief/passer_by.h"
#include "games/thief/street_thief.h"
#include "support/record_file.h"
#include "support/saves.h"

namespace zorvi::thief {

inline constexpr RecordFile kRecordFile{"Misionesquendal.txt", "cantidadmagos", "ds_magosymagas"};

// A game in one of the thief's rooms, with some keys in its mission record.
class ThiefGame : public SavedGame {
 public:
  explicit ThiefGame(std::string_view room, const RecordFile::Keys& keys = {}, std::uint64_t seed = 1)
      : SavedGame(room, {}, [&](DriveOptions& options) {
          options.game.seed = seed;
          kRecordFile.write(options.game.saves, keys);
        }) {}

  // What the record's file holds now; -1 for a key that it lacks.
  int recorded(std::string_view key) const { return int(kRecordFile.read(folder()).number(key, -1)); }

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
};

}  // namespace zorvi::thief
