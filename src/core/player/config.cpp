/*
 * Holds the settings in memory and copies each change to config.dat. Loading must come first,
 * because the setters reach the file through the game pointer it stores.
 */
#include "core/player/config.h"

#include "core/language.h"
#include "core/player/save_maps.h"
#include "platform/game.h"

namespace zorvi {
namespace {

constexpr std::string_view kFile = "config.dat", kSection = "configs";

SaveFile& configFile(Game& game) { return game.storage().file(kFile); }

}  // namespace

void Config::markFile(Content& content) {
  content.addSaveMark({std::string(kFile), std::string(kSection), ""});
}

bool Config::load(Game& game) {
  game_ = &game;
  SaveFile& file = configFile(game);
  // Asked before the defaults are set, because setting them could change the answer.
  const bool firstRun = !file.exists();
  // A tutorial that starts again takes the food stock, so damage here must not start it for a saved player.
  const bool lost = firstRun ? file.damaged()
                             : file.has(kSection, "PreguntarComentario") &&
                                   file.integer(kSection, "PreguntarComentario", -1, 0, 1) < 0;
  if (firstRun) {
    file.set(kSection, "idioma", knownLanguage(game.device().ObtenerLenguaje()));
    file.set(kSection, "NuevaRopa", 0.0);
    file.set(kSection, "PreguntarComentario", 0.0);
  }
  idioma_ = knownLanguage(file.text(kSection, "idioma", ""));
  NuevaRopa_ = file.integer(kSection, "NuevaRopa", 0, 0, 1) == 1;
  PreguntarComentario_ = file.integer(kSection, "PreguntarComentario", 0, 0, 1) == 1;
  // The flag's fallback of -1 lies outside 0 to 1, so a negative result means that a stored flag
  // could not be read. Save maps must exist too, so a new player still gets the tutorial. This
  // runs after the flag is read because it overrides it.
  if (lost && SaveMaps::exist(game)) finishTutorial();
  return firstRun;
}

void Config::setIdioma(std::string_view code) {
  idioma_ = knownLanguage(code);
  configFile(*game_).set(kSection, "idioma", idioma_);
}

void Config::setNuevaRopa(bool unseen) {
  NuevaRopa_ = unseen;
  configFile(*game_).set(kSection, "NuevaRopa", unseen ? 1.0 : 0.0);
}

void Config::finishTutorial() {
  PreguntarComentario_ = true;
  configFile(*game_).set(kSection, "PreguntarComentario", 1.0);
}

}  // namespace zorvi
