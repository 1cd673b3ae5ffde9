// zorvi-bench: times the canvas, and compares it with the same load on bare OpenGL.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <limits>

#include "canvas_bench.h"
#include "platform/desktop/offscreen.h"

namespace zorvi::bench {
namespace {

constexpr int kRounds = 5, kFramesARound = 240;
constexpr double kMostOverFloor = 1.2;

int run(int argc, char** argv) {
  std::string floorProgram;
  CLI::App app("Times Zorvi's drawing.", "zorvi-bench");
  app.add_option("--floor", floorProgram,
                 "A program that, given a number of layers and of sprites, prints bare OpenGL's ms a frame")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  const Assets assets(findAssetsFolder());
  const std::unique_ptr<Renderer> renderer = makeOffscreenRenderer();
  Mixer silence;
  // Nothing is saved there.
  Game game({.saves = std::filesystem::temp_directory_path()}, layersAndSprites(), assets, *renderer,
            silence);

  // The two take turns and each counts its best round, so that other work on the machine favours neither.
  double canvas = std::numeric_limits<double>::infinity(), floor = canvas;
  for (int round = 0; round < kRounds; ++round) {
    canvas = std::min(canvas, timeFrames(game, kFramesARound));
    if (!floorProgram.empty()) floor = std::min(floor, timeFloor(floorProgram));
  }
  fmt::print("{} layers and {} sprites: {:.3f} ms\n", kLayers, kSprites, canvas);
  if (floorProgram.empty()) return 0;
  fmt::print("floor: {:.3f} ms; {:.2f} times that, of {} allowed\n", floor, canvas / floor, kMostOverFloor);
  return canvas <= floor * kMostOverFloor ? 0 : 1;
}

}  // namespace
}  // namespace zorvi::bench

int main(int argc, char** argv) {
  try {
    return zorvi::bench::run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zorvi-bench: {}\n", error.what());
    return 1;
  }
}
