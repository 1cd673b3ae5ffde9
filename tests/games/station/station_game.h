#pragma once

#include <gtest/gtest.h>

#include "games/station/missions.h"
#include "games/station/rider.h"
#include "support/saves.h"

namespace zorvi::station {

inline constexpr const char* kMenu = "roomj3_menu";
inline constexpr const char* kRun = "roomj3_juego";

// A game in one of the station's rooms, with some keys of its record given.
class StationGame : public SavedGame {
 public:
  using Keys = std::map<std::string, int>;

  explicit StationGame(const char* room, const Keys& keys = {}, int seed = 1)
      : SavedGame(room, {}, [&](DriveOptions& options) {
          options.game.seed = seed;
          DataMap record;
          for (const auto& [key, value] : keys) record.set(key, value);
          Storage(options.game.saves)
              .file(recordForm().file)
              .set(recordForm().section, recordForm().key, record);
        }) {}

  // What the record's file holds under a key.
  int recorded(const std::string& key) const {
    return int(Storage(folder().path())
                   .file("Misionessubterraneo1.txt")
                   .map("cantidadtapas", "ds_maptapas")
                   .number(key, -1));
  }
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
