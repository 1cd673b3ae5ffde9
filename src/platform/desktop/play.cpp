#include "platform/desktop/play.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/offscreen.h"
#include "platform/desktop/sdl_mixer.h"
#include "platform/desktop/window_input.h"

namespace zorvi {

std::string findSavesFolder() {
  const Owned<char, SDL_free> folder(SDL_GetPrefPath("", "zorvi"));
  if (!folder)
    throw std::runtime_error(std::string("there is no folder for saved files (") + SDL_GetError() + ")");
  return folder.get();
}

std::string findLanguage() {
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  return locales && locales->language ? locales->language : "en";
}

void playInWindow(const GameOptions& options, Content content) {
  const Assets assets(findAssetsFolder());
  Window window;
  window.setIcon(assets, assets.sprite("spr_icon"));
  const std::unique_ptr<Mixer> mixer = makeDeviceMixer();
  Game game(options, std::move(content), assets, window, *mixer);
  WindowInput input(window, game);

  FramePacer pacer;
  auto last = std::chrono::steady_clock::now();
  while (input.poll()) {
    const auto now = std::chrono::steady_clock::now();
    const int due = pacer.framesDue(now - std::exchange(last, now));
    if (due == 0) {
      std::this_thread::sleep_for(pacer.untilNext());
      continue;
    }
    window.follow(game.device().screen());
    for (int frame = 0; frame < due; ++frame) game.step();
    if (window.isMinimised()) continue;
    game.render();
    window.present();
  }
}

}  // namespace zorvi
