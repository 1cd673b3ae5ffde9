/*
 * Registers the start-up controller, has each part of the player's state mark its files, and lets
 * the other core modules add their own kinds and rooms to the same Content.
 */
#include "core/core.h"

#include "core/coins.h"
#include "core/inicial.h"
#include "core/intro.h"
#include "core/level_up.h"
#include "core/message_box.h"
#include "core/music.h"
#include "core/settings.h"

namespace zorvi {

void addCore(Content& content) {
  content.addKinds({{"obj_Inicial", "", "", behaviour<obj_Inicial>()}});
  SaveMaps::markFile(content);
  Needs::markFile(content);
  markOutfitFile(content);
  Config::markFile(content);
  addIntro(content);
  addMusic(content);
  addMessageBox(content);
  addSettings(content);
  addCoinKinds(content);
  addLevelUp(content);
}

}  // namespace zorvi
