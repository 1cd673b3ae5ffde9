#include "core/inicial.h"

#include <stdexcept>

#include "core/navigation.h"
#include "platform/math/utf8.h"

namespace zorvi {
namespace {

constexpr double kDepth = -1'000'000;
constexpr int kLongestName = 20;

}  // namespace

obj_Inicial& inicial(Game& game) {
  auto* controller = game.world().first<obj_Inicial>();
  if (!controller) throw std::logic_error("the first room holds no obj_Inicial");
  return *controller;
}

void obj_Inicial::create() {
  persistent = true;
  depth = kDepth;
  loadPlayer();
  game().device().video.start(ZORVI_AD_APPLICATION_ID);
  arrLenguaje.scrLenguajes(game().assets());
  arrLenguaje.pick(config.idioma());
  game().device().bridge.IniciarTexto();
}

void obj_Inicial::loadPlayer() {
  // What there is to load is judged before anything is written: a first run that was cut short may have left
  // any of its files without the others.
  const bool saved = SaveMaps::exist(game()), lost = SaveMaps::lost(game());
  const bool lived = Needs::exist(game()), dressed = outfitSaved(storage());
  const bool firstRun = config.load(game());
  saves.load(game());
  needs.load(game());

  if (!config.PreguntarComentario()) {
    JuegoNuevo = TutorialStage::running;
    // An unfinished tutorial begins again, with a hungry pet and food for it.
    if (!firstRun) {
      saves.reset(SaveMap::refri);
      needs.resetHunger();
    }
  }
  // With no save.dat there is no game, unless it was lost to damage: then the needs and the outfit are whole.
  // Any other file that is missing starts as a new game's.
  const bool newGame = !saved && !lost;
  if (!saved) saves.resetAll();
  if (newGame || !lived) {
    needs.reset();
  } else {
    needs.catchUp();
  }
  if (newGame || !dressed) scrRopasGuardar(storage(), Outfit{});
  outfit = scrVarRopas(storage());
}

void obj_Inicial::roomStart() {
  RewardedVideo& video = game().device().video;
  if (video.status() == "Not Ready") video.load(ZORVI_AD_UNIT_ID);
  if (world().room() == "room_closet") thumbnail_ = nullptr;
  if (world().room() == "room_dormitorio") MonitoSprite();
}

void obj_Inicial::beginFrame() {
  if (input().key(Key::back).pressed) goUpOneLevel(game());
}

void obj_Inicial::endOverlay() {
  TextBridge& bridge = game().device().bridge;
  for (const BridgeText& text : arrTextos) bridge.MostrarTexto(text, int(arrTextos.size()));
  if (arrTextos.empty()) bridge.MostrarTexto({}, 0);
  arrTextos.clear();
  bridge.DibujarTexto();
}

const Sprite& obj_Inicial::MonitoSprite() {
  const auto& make = game().state<CoreHooks>().makeThumbnail;
  if (!thumbnail_ && make) thumbnail_ = make(game());
  return thumbnail_;
}

void obj_Inicial::chooseLanguage(std::string_view code) {
  config.setIdioma(code);
  arrLenguaje.pick(code);
}

void obj_Inicial::askName() {
  msg_ = game().device().prompt.open(arrLenguaje[TextRow::nickname], std::to_string(kLongestName));
}

void obj_Inicial::promptAnswered(const PromptAnswer& answer) {
  if (answer.id != msg_ || !answer.ok) return;
  if (!answer.text.empty() && characterCount(answer.text) <= kLongestName) saves.setNombre(answer.text);
}

}  // namespace zorvi
