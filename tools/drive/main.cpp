// zorvi-drive: the whole game with no window, driven by text. README.md beside this file lists the commands.
#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "app/command_line.h"
#include "drive/script.h"

// Exits with 0 when the script succeeds, 1 when runScript reports failure, and 2 when an exception
// ends the program.
int main(int argc, char** argv) try {
  zorvi::DriveOptions options;
  bool phone = false, noVideo = false, noPixels = false;
  CLI::App app("Zorvi with no window, driven by commands on standard input", "zorvi-drive");
  app.add_option("--saves", options.game.saves, "The saves folder")->required()->check(zorvi::folderName());
  app.add_option("--seed", options.game.seed, "The seed of the random source");
  app.add_option("--now", options.game.now, "Stops the wall clock at this date, in days since 1970");
  app.add_option("--language", options.game.language, "The language that the device reports");
  app.add_flag("--phone", phone, "Runs as a phone");
  app.add_flag("--developer", options.game.developer, "Turns the developer aids on");
  app.add_flag("--no-video", noVideo, "Never has a rewarded video ready");
  app.add_flag("--no-pixels", noPixels, "Plays the same frames without OpenGL");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  }
  // Infinity and not-a-number can be read as numbers but are no dates. An absent option counts as
  // 0 and passes.
  if (!std::isfinite(options.game.now.value_or(0))) throw std::invalid_argument("--now is no date");
  if (phone) options.game.device = zorvi::DeviceKind::phone;
  options.game.video = !noVideo;
  // The flags are worded as refusals and so are inverted: pixels are on unless refused, although
  // DriveOptions itself starts with them off.
  options.pixels = !noPixels;

  zorvi::Driver driver(options);
  return zorvi::runScript(driver, std::cin, std::cout) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "zorvi-drive: " << error.what() << '\n';
  return 2;
}
