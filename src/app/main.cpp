// zorvi: the game in its window.
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <random>

#include "app/command_line.h"
#include "app/content.h"
#include "platform/desktop/play.h"

namespace zorvi {
namespace {

int run(int argc, char** argv) {
  GameOptions options;
  CLI::App app("A pet to feed, bathe, dress and play with.", "zorvi");
  app.set_version_flag("--version", "zorvi " ZORVI_VERSION);
  app.add_option("--saves", options.saves, "The folder of saved files, in place of the player's own")
      ->type_name("DIR")
      ->check(folderName());
  app.add_flag("--developer", options.developer, "Turn on the developer keys and the debug output");
  try {
    // Asking for help or the version also leaves parse by an exception, caught below so that it
    // ends with its own exit code. A real mistake on the command line passes that catch and
    // reaches main, which prints it and returns 1.
    app.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    return app.exit(helpOrVersion);
  }
  // folderName refuses an empty --saves, so an empty value here means that the option was not
  // given.
  if (options.saves.empty()) options.saves = findSavesFolder();
  options.language = findLanguage();
  options.seed = std::random_device()();
  playInWindow(options, zorviContent());
  return 0;
}

}  // namespace
}  // namespace zorvi

int main(int argc, char** argv) {
  try {
    return zorvi::run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "zorvi: " << error.what() << '\n';
    return 1;
  }
}
