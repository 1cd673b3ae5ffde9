#include "platform/desktop/play.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/offscreen.h"
#include "platform/desktop/sdl_mixer.h"
#include "platform/desktop/window_input.h"

namespace zorvi {
namespace {

namespace fs = std::filesystem;

// Where the player's data goes: XDG_DATA_HOME when it names an absolute folder, and ~/.local/share otherwise.
// A relative name would move with the folder the game is started from, so it is no name at all.
fs::path dataHome() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return data;
  const char* home = std::getenv("HOME");
  if (home == nullptr) throw std::runtime_error("HOME is not set");
  if (home[0] == '\0') throw std::runtime_error("HOME is empty");
  if (home[0] != '/') throw std::runtime_error(std::string("HOME is not an absolute path: ") + home);
  return fs::path(home) / ".local/share";
}

// Makes the folder, and those above it that are missing, for the player alone.
void makePrivateFolder(const fs::path& folder) {
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
      throw std::system_error(errno, std::generic_category(), "cannot make " + made.string());
  }
}

}  // namespace

std::string findSavesFolder() {
  try {
    const fs::path folder = dataHome() / "zorvi";
    makePrivateFolder(folder);
    return folder.string() + '/';
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string("there is no folder for saved files (") + error.what() + ")");
  }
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
