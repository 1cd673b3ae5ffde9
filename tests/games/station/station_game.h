#pragma once

#include <gtest/gtest.h>

#include "games/station/missions.h"
#include "games/station/rider.h"
#include "support/record_file.h"
#include "support/saves.h"

namespace zorvi::station {

inline constexpr const char* kMenu = "roomj3_menu";
inline constexpr const char* kRun = "roomj3_juego";
inline constexpr RecordFile kRecordFile{"Misionessubterraneo1.txt", "cantidadtapas", "ds_maptapas"};

// A game in one of the station's rooms, with some keys of its record given.
class StationGame : public SavedGame {
 public:
  explicit StationGame(const char* room, const RecordFile::Keys& keys = {}, int seed = 1)
      : SavedGame(room, {}, [&](DriveOptions& options) {
          options.game.seed = seed;
          kRecordFile.write(options.game.saves, keys);
        }) {}

  // What the record's file holds under a key.
  int recorded(const std::string& key) const { return int(kRecordFile.read(folder()).number(key, -1)); }
  obj3_monitoprincipal& rider() { return *world().first<obj3_monitoprincipal>(); }
  const RiderMotion& motion() { return rider().motion(); }
  void clearPlatform() { world().all("obj3_padreobjetos").destroy(); }
  bool runUntilDead() {
    return stepUntil([&] { return motion().murio(); }, 3000);
  }
  bool runUntilCoinScreen() {
    return stepUntil([&] { return count("obj3_botonmoneda") > 0; }, 6000);
  }
};

}  // namespace zorvi::station
