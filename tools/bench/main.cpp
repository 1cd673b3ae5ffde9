// zorvi-bench: times the start, the canvas and every room, and weighs the memory.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <limits>

#include "bubbles_bench.h"
#include "canvas_bench.h"
#include "drive/driver.h"
#include "game_bench.h"
#include "platform/desktop/offscreen.h"

namespace zorvi::bench {
namespace {

constexpr int kRounds = 5, kFramesARound = 240;
constexpr double kMostOverFloor = 1.2;

// The canvas and bare OpenGL take turns, and each counts its best round, so that other work on the machine
// favours neither. Gives bare OpenGL's time.
std::optional<double> measureCanvas(Report& report, const std::string& saves,
                                    const std::string& floorProgram) {
  // The renderer and the mixer are declared before the game that is given them, so that they
  // outlive it.
  const std::unique_ptr<Renderer> renderer = makeOffscreenRenderer();
  Mixer silence;
  Game game({.saves = saves}, layersAndSprites(), sharedAssets(), *renderer, silence);
  double canvas = std::numeric_limits<double>::infinity(), floor = canvas;
  for (int round = 0; round < kRounds; ++round) {
    // Each round gives the median of its 240 frames, and the lowest median stays: rounds of 2.1,
    // 1.9 and 2.4 ms count as 1.9.
    canvas = std::min(canvas, timeFrames(game, kFramesARound));
    if (!floorProgram.empty()) floor = std::min(floor, timeFloor(floorProgram));
  }
  fmt::print("{} layers and {} sprites: {:.2f} ms\n", kLayers, kSprites, canvas);
  // With no floor there is no ratio to judge, and measureRooms falls back to its fixed limit for a
  // frame.
  if (floorProgram.empty()) return std::nullopt;
  report.line(fmt::format("against bare OpenGL's {:.2f} ms", floor), canvas / floor, kMostOverFloor, "times",
              2);
  return floor;
}

int run(int argc, char** argv) {
  std::string floorProgram;
  bool hour = false;
  CLI::App app("Measures Zorvi against its limits; exits with 1 if any is passed.", "zorvi-bench");
  app.add_option("--floor", floorProgram,
                 "A program that, given a number of layers and of sprites, prints bare OpenGL's ms a frame")
      ->check(CLI::ExistingFile);
  app.add_flag("--hour", hour, "Also measure the growth of memory over an hour of play");
  // Returns from here on a request for help or a bad option, before a folder is made.
  CLI11_PARSE(app, argc, argv);

  std::string saves = std::filesystem::temp_directory_path() / "zorvi-bench-XXXXXX";
  // mkdtemp replaces the six X's within the string itself, so from here on it holds the real path.
  if (!mkdtemp(saves.data())) throw std::runtime_error("cannot make " + saves);
  Report report;
  // Must come before the rooms, since it writes the seasoned player that they load from the same
  // folder.
  measureStart(report, saves);
  // The canvas is measured while the arguments are evaluated, so its lines are printed before the
  // table of rooms.
  measureRooms(report, saves, measureCanvas(report, saves, floorProgram), hour);
  measureBubbleAim(report, saves);
  std::filesystem::remove_all(saves);
  // The report remembers a single figure over its limit from any of the measurements, and that
  // decides the exit code.
  return report.allWithin() ? 0 : 1;
}

}  // namespace
}  // namespace zorvi::bench

int main(int argc, char** argv) {
  try {
    return zorvi::bench::run(argc, argv);
  } catch (const std::exception& error) {
    // An exception also exits with 1, as a passed limit does; the message on the error stream
    // tells them apart.
    fmt::print(stderr, "zorvi-bench: {}\n", error.what());
    return 1;
  }
}
