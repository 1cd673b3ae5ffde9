/*
 * Each shot is chosen by weighing every landing cell that the aim can reach, with both balls at
 * hand. Obstacles::trace turns an angle into a cell, popped() finds what bursts there, hanging()
 * finds what stays up without those, and worth() sums the rest. A turn spans several frames: the
 * finger goes down on the aim and lifts once the guide is there, or a tap swaps the balls and the
 * choice is made afresh after a short wait.
 */
#include <set>

#include "drive/players/players.h"
#include "games/bubbles/control.h"
#include "games/bubbles/launcher.h"

namespace zorvi {
namespace {

using namespace bubbles;

constexpr double kAngleStep = 1.5, kFingerReach = 230;
constexpr int kFramesToSwap = 4;

using Balls = std::set<const obj7_bola*>;

// The balls that pop when a shot of a colour settles in a cell.
Balls popped(const Grid& grid, Vec2 cell, int colour) {
  Balls gone;
  const auto pop = [&](const auto& self, const obj7_bola* ball) -> void {
    // The insertion doubles as the visited mark, so balls that touch each other do not recurse for
    // ever.
    if (!gone.insert(ball).second) return;
    for (const obj7_bola* other : grid.around(ball->position())) {
      // A power ball takes all its neighbours but spreads only through other power balls; a plain
      // one spreads through plain balls of the shot's colour.
      if (ball->power() ? other->power() : !other->power() && other->colour() == colour) {
        self(self, other);
      } else if (ball->power()) {
        gone.insert(other);
      }
    }
  };
  for (const obj7_bola* ball : grid.around(cell)) {
    if (ball->power() || ball->colour() == colour) pop(pop, ball);
  }
  return gone;
}

// The balls that still have a way to the top row without those that are gone.
Balls hanging(const World& world, const Grid& grid, const Balls& gone) {
  Balls held;
  const auto hold = [&](const auto& self, const obj7_bola* ball) -> void {
    if (!ball || gone.contains(ball) || !held.insert(ball).second) return;
    // No step leads up, so a ball that hangs on only by way of a lower one counts as fallen.
    for (const Vec2 step : {kLeft, kRight, kDownLeft, kDownRight})
      self(self, grid.at(ball->position() + step));
  };
  for (const obj7_bola& ball : world.all<obj7_bola>()) {
    if (ball.y == kTopRow) hold(hold, &ball);
  }
  return held;
}

// What a shot is worth: each ball that it removes counts, and low ones count most.
double worth(const World& world, const Grid& grid, Vec2 cell, int colour) {
  // A ball at y 300 weighs 2, and one at 600 weighs 5.
  const auto weight = [](double y) { return 1 + std::pow(y / 300, 2); };
  const Balls gone = popped(grid, cell, colour);
  // A shot that pops nothing adds a ball, so it costs more the lower it settles.
  if (gone.empty()) return -weight(cell.y);
  const Balls held = hanging(world, grid, gone);
  double sum = 0;
  for (const obj7_bola& ball : world.all<obj7_bola>()) sum += held.contains(&ball) ? 0 : weight(ball.y);
  return sum;
}

// Tries every angle with both balls at hand, swaps if the second is better, and shoots.
class BubblesPlayer : public Player {
 public:
  void play(const World& world, Hand& hand) override {
    if (wait_ > 0) {
      --wait_;
    } else if (hand.isDown()) {
      if (world.first<obj7_flecha>()->guide()) hand.up();
    } else if (atRest(world)) {
      takeTurn(world, hand);
    }
  }
  bool over(const World& world) const override { return world.first<obj7_control>()->Perder; }

 private:
  static bool atRest(const World& world) {
    return world.all<obj7_bolaLanzada>().empty() && world.first<obj7_control>()->cantBonus == 0;
  }

  void takeTurn(const World& world, Hand& hand) {
    const Vec2 launcher = world.first<obj7_flecha>()->position();
    const obj7_b2& second = *world.first<obj7_b2>();
    const Grid grid(world);
    const Obstacles obstacles(world);
    struct Choice {
      double worth = -1e9, angle = 0;
    } withNext, withSecond;
    std::optional<Vec2> lastCell;
    for (int i = 0; i <= (kHighestAim - kLowestAim) / kAngleStep; ++i) {
      const double angle = kLowestAim + i * kAngleStep;
      const Vec2 cell = obstacles.trace(launcher, angle).cell;
      // Neighbouring angles often end in the same cell; only the first of such a run is weighed.
      if (std::exchange(lastCell, cell) == cell) continue;
      const auto weigh = [&](Choice& best, int colour) {
        const double value = worth(world, grid, cell, colour);
        if (value > best.worth) best = {value, angle};
      };
      weigh(withNext, world.first<obj7_b1>()->colour());
      weigh(withSecond, second.colour());
    }
    // On a tie it shoots at once, as a swap would only cost frames.
    if (withSecond.worth > withNext.worth) {
      hand.tap(second.position());
      wait_ = kFramesToSwap;
    } else {
      hand.down(launcher + towards(withNext.angle, kFingerReach));
    }
  }

  int wait_ = 0;
};

}  // namespace

std::unique_ptr<Player> makeBubblesPlayer() { return std::make_unique<BubblesPlayer>(); }

}  // namespace zorvi
