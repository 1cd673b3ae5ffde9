// Core alone, with bare rooms in place of the home and the games.
#pragma once

#include "core/coins.h"
#include "core/core.h"
#include "core/level_up.h"
#include "support/saves.h"

namespace zorvi {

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
    content.addRoom({"room_closet", {{"audio_casa"}}});
    for (const char* room : {"room_juegos", "roomj0_menu", "roomj0_juego"}) {
      content.addRoom({room, {{"audio_juegos"}}});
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
