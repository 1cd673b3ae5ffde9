/*
 * Fills the bubble room's board, then holds a finger down and sweeps it through the range of aim,
 * timing one step of the driver for each position. The room is entered first, because filling the
 * board changes objects that are looked up in the current world. The median is judged against the
 * limit, while the 99th percentile is only shown in the label.
 */
#include "bubbles_bench.h"

#include <chrono>

#include "drive/driver.h"
#include "games/bubbles/control.h"
#include "games/bubbles/launcher.h"

namespace zorvi::bench {
namespace {

using namespace bubbles;

constexpr double kMostLogicMs = 0.5, kFingerReach = 230;
constexpr int kRows = 17, kColours = 7, kFramesASweep = 120, kFramesMeasured = 1200;

// Every cell from the top down to the last row that does not lose, in all the colours.
void fillBoard(Driver& driver) {
  World& world = driver.world();
  world.all<obj7_bola>().destroy();
  driver.step();
  int colour = 0;
  for (int row = 0; row < kRows; ++row) {
    const bool isShort = row % 2 == 1;
    // Odd rows start half a cell further right. The bound keeps x more than half a cell short of
    // the right wall.
    for (double x = 33 + (isShort ? kCellWidth / 2 : 0); x < kRightWall - kCellWidth / 2; x += kCellWidth) {
      world.spawn<obj7_bola>(x, kTopRow + kRowHeight * row, 0, colour++ % kColours);
    }
  }
  world.first<obj7_control>()->Puntos = 3000;
  world.first<obj7_flecha>()->cantBolasEtapas = kColours;
}

}  // namespace

void measureBubbleAim(Report& report, const std::string& saves) {
  Driver driver({.game = {.saves = saves}});
  driver.enter("roomj7_juego");
  fillBoard(driver);
  const Vec2 launcher = driver.world().first<obj7_flecha>()->position();
  Hand finger = driver.hand();
  std::vector<double> times;
  int guides = 0;
  for (int frame = 0; frame < kFramesMeasured; ++frame) {
    // The remainder restarts the sweep every 120 frames: frame 60 aims halfway, frame 119 just
    // short of the highest aim, and frame 120 is back at the lowest.
    const double angle = kLowestAim + (kHighestAim - kLowestAim) * (frame % kFramesASweep) / kFramesASweep;
    finger.down(launcher + towards(angle, kFingerReach));
    times.push_back(millisecondsOf([&] { driver.step(); }));
    guides += driver.world().first<obj7_flecha>()->guide() ? 1 : 0;
  }
  // Without a guide in at least 600 of the 1200 frames, the figure would not stand for aiming, so
  // it is refused rather than reported.
  if (guides < kFramesMeasured / 2) throw std::runtime_error("the bubble board showed no guide");
  const Spread spread = spreadOf(times);
  report.line(fmt::format("aiming over a full bubble board, 99th {:.2f} ms", spread.p99), spread.median,
              kMostLogicMs, "ms", 2);
}

}  // namespace zorvi::bench
