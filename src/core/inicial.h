#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/language.h"
#include "core/player/config.h"
#include "core/player/needs.h"
#include "core/player/outfit.h"
#include "core/player/save_maps.h"
#include "platform/game.h"

namespace zorvi {

// What core starts of the home, which fills these in from a set-up: `game.state<CoreHooks>()`.
struct CoreHooks {
  // Draws the pet in the worn outfit as a 100 x 170 sprite: origin (50, 160), shape (5, 100) to (95, 165).
  std::function<Sprite(Game&)> makeThumbnail;
  // Creates the tutorial hand that follows the last message box.
  std::function<void(Game&)> showTutorialHand;
};

enum class TutorialStage : std::uint8_t { none, running, lastStep };

// The start-up controller: it loads the player's state, and holds it for the whole run.
class obj_Inicial : public Instance {
 public:
  void create() override;
  void roomStart() override;
  void beginFrame() override;
  void endFrame() override { clickado = false; }
  void endOverlay() override;
  void promptAnswered(const PromptAnswer& answer) override;

  Config config;
  SaveMaps saves;
  Needs needs;
  Outfit outfit;  // whoever changes it calls scrRopasGuardar
  LanguageTable arrLenguaje;
  TutorialStage JuegoNuevo = TutorialStage::none;

  bool clickado = false;      // a control has taken this frame's press
  double image_al = 1;        // the alpha of the black cover over the first home view
  bool fadeOut = false;       // that cover has gone
  bool estaGolpeado = false;  // the pet was hit
  bool actualizacionJ6 = false, actualizacionJ7 = false;  // the candy and archery more-levels notices are due
  std::vector<BridgeText> arrTextos;                      // this frame's texts for a phone's text bridge

  // The pet thumbnail, which the games use as their player. It is drawn anew after a visit to the closet.
  const Sprite& MonitoSprite();
  // Stores a language code and switches every text to it.
  void chooseLanguage(std::string_view code);
  // Opens the name prompt. Its answer is stored when it comes.
  void askName();

 private:
  void loadPlayer();

  Sprite thumbnail_;
  std::optional<int> msg_;  // the id of the last name prompt
};

// The one start-up controller.
obj_Inicial& inicial(Game& game);
inline obj_Inicial& inicial(const Instance& any) { return inicial(any.game()); }

}  // namespace zorvi
