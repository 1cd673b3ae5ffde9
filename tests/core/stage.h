// Core alone, with bare rooms in place of the home and the games.
#pragma once

#include "core/coins.h"
#include "core/core.h"
#include "core/level_up.h"
#include "support/saves.h"

namespace zorvi {

// Each game's play room and menu.
inline constexpr auto kGameRooms = std::to_array<std::pair<const char*, const char*>>({
    {"roomj0_juego", "roomj0_menu"},
    {"roomj3_juego", "roomj3_menu"},
    {"roomj4_juego", "roomj4_menu"},
    {"roomj7_juego", "roomj7_menu"},
    {"roomj8_juego", "roomj8_menu"},
    {"roomj9_juego", "roomj9_menu"},
    {"room_j1", "room_j1_menu"},
    {"room_j6_juego", "room_j6_menu"},
});

// Draws what a screen's controller draws for core.
class StageHud : public Instance {
 public:
  void drawOverlay(Canvas& canvas) override {
    drawCoins(game(), canvas);
    drawLevelUp(game(), canvas);
  }
};

inline void bareStage(DriveOptions& options) {
  options.amend = [](Content& content) {
    content = {};
    addCore(content);
    content.firstRoom = "room_intro";
    content.addKinds({{"hud", "", "", behaviour<StageHud>()}, {"objI_mano"}});
    content.addRoom({"room_dormitorio", {{"audio_casa"}, {"hud"}, {"objConfig_boton", 436, 116}}});
    content.addRoom({"room_closet"});
    content.addRoom({"room_juegos"});
    for (const auto& [play, menu] : kGameRooms) {
      content.addRoom({play});
      content.addRoom({menu});
    }
  };
}

// The bare stage on a folder's saves, some minutes after kTestNow.
inline DriveOptions stageOptions(const TempFolder& saves, double minutesLater = 0) {
  DriveOptions options = optionsFor(saves);
  options.game.now = kTestNow + minutesLater / kMinutesPerDay;
  bareStage(options);
  return options;
}

// The bare bedroom, from a prepared save.
class Stage : public SavedGame {
 public:
  explicit Stage(const PreparedSave& save = {}) : SavedGame("room_dormitorio", save, bareStage) {}
};

}  // namespace zorvi
