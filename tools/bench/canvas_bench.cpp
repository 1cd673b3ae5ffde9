#include "canvas_bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/canvas/painter.h"

namespace zorvi::bench {
namespace {

constexpr int kSpriteSide = 48;

class Load : public Instance {
 public:
  void draw(Canvas& canvas) override {
    const auto [width, height] = kPortrait;
    for (int i = 0; i < kLayers; ++i) fill(canvas, "spr_interlude_hills", Rect::sized(0, 0, width, height));
    for (int i = 0; i < kSprites; ++i) {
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
  std::vector<double> times;
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    game.step();
    game.render();
    game.painter().renderer().finish();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

double timeFloor(const std::string& program) {
  setenv("ZORVI_FLOOR", program.c_str(), 1);  // so that the shell takes the path as it stands
  std::FILE* output = popen(fmt::format("\"$ZORVI_FLOOR\" {} {}", kLayers, kSprites).c_str(), "r");
  double milliseconds = 0;
  const bool answered = output && std::fscanf(output, "%lf", &milliseconds) == 1;
  const bool ended = output && pclose(output) == 0;
  if (!answered || !ended) throw std::runtime_error(program + " gave no time");
  return milliseconds;
}

}  // namespace zorvi::bench
