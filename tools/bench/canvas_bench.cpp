/*
 * Builds a one-room game whose single instance draws a fixed load, and takes the median time of
 * its frames. For comparison it runs another program through the shell with the same numbers of
 * layers and sprites, and reads the time that this prints. The two share only those constants, so
 * a change to what one draws must be matched in the other.
 */
#include "canvas_bench.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "drive/driver.h"
#include "platform/canvas/painter.h"
#include "report.h"

namespace zorvi::bench {
namespace {

constexpr int kSpriteSide = 48;

class Load : public Instance {
 public:
  void draw(Canvas& canvas) override {
    const auto [width, height] = kPortrait;
    for (int i = 0; i < kLayers; ++i) fill(canvas, "spr_interlude_hills", Rect::sized(0, 0, width, height));
    for (int i = 0; i < kSprites; ++i) {
      // The remainders scatter the sprites in a pattern that is the same in each frame, and keep
      // every sprite wholly on the screen.
      const int left = i * 131 % (width - kSpriteSide), top = i * 277 % (height - kSpriteSide);
      fill(canvas, "spr_interlude_coin", Rect::sized(left, top, kSpriteSide, kSpriteSide));
    }
  }

 private:
  // Stretches a picture's ink over an area.
  void fill(const Canvas& canvas, std::string_view name, const Rect& area) const {
    const Sprite& picture = game().assets().sprite(name);
    const Rect& ink = picture->frames.front().area;
    const double across = area.width() / ink.width(), down = area.height() / ink.height();
    // The offset takes out the scaled margin before the ink. Ink 24 wide that starts at 6 is
    // doubled for an area of 48, so drawing from left - 12 puts its edge at left.
    canvas.draw(picture, {.x = area.left - ink.left * across,
                          .y = area.top - ink.top * down,
                          .xscale = across,
                          .yscale = down,
                          .alpha = 0.9});
  }
};

}  // namespace

Content layersAndSprites() {
  return {.kinds = {{.name = "load", .behaviour = behaviour<Load>()}},
          .rooms = {{.name = "bench", .placements = {{"load"}}}},
          .firstRoom = "bench"};
}

double timeFrames(Game& game, int frames) {
  std::vector<double> times(frames);
  for (double& time : times) {
    time = millisecondsOf([&] {
      game.step();
      game.render();
      // Waiting inside the timed work counts the drawing itself, not just the queueing of it.
      game.painter().renderer().finish();
    });
  }
  return spreadOf(times).median;
}

std::string outputOf(const std::string& script, const std::vector<std::string>& arguments) {
  // Through the environment, so that the shell takes the arguments as they stand.
  std::string command = "set --";
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string name = fmt::format("ZORVI_ARGUMENT{}", i);
    setenv(name.c_str(), arguments[i].c_str(), 1);
    // One argument gives set -- "$ZORVI_ARGUMENT0", after which the script finds it as $1, spaces
    // and quotes included.
    command += fmt::format(" \"${}\"", name);
  }
  std::FILE* pipe = popen((command + "; " + script).c_str(), "r");
  std::string output;
  // The byte stays an int until it is stored, so that EOF differs from a byte of 255. All output
  // is read before pclose waits for the shell.
  for (int byte = 0; pipe && (byte = std::fgetc(pipe)) != EOF;) output.push_back(char(byte));
  if (!pipe || pclose(pipe) != 0) throw std::runtime_error(arguments.at(0) + " failed");
  return output;
}

double timeFloor(const std::string& program) {
  return std::stod(outputOf(fmt::format("\"$1\" {} {} 2>/dev/null", kLayers, kSprites), {program}));
}

}  // namespace zorvi::bench
