// Flies the broom: in every frame it rehearses a few manoeuvres, and begins the best.
#include <limits>
#include <vector>

#include "drive/players/players.h"
#include "games/flight/flyer.h"
#include "games/flight/run.h"

namespace zorvi {
namespace {

using namespace flight;

constexpr Vec2 kFinger{427, 300};
constexpr int kLookAhead = 60;
// The steps widen, as a frame matters less in a long manoeuvre. The longest leaves 24 of the
// rehearsed frames for steering.
constexpr std::array kManoeuvreFrames{1, 3, 6, 10, 15, 21, 28, 36};
constexpr Vec2 kBodyFromFeet{0, -14};
constexpr double kCruisingY = 220, kEdgeMargin = 60, kBrakingFrames = 4;
constexpr Vec2 kRingReach{30, 50};
constexpr double kBallSpeed = 5, kBallReach = 62, kBallDoubtPerFrame = 0.6;
constexpr double kCrashCost = 20, kCoinWorth = 0.2, kCoinReach = 28;

// A ball, and how far down it came in the last frame.
struct SeenBall {
  Handle<> which;
  Vec2 at;
  double drift;
};

// What lies ahead of the flyer.
struct Outlook {
  std::vector<Vec2> rings, coins;
  std::vector<SeenBall> balls;
};

std::vector<Vec2> ahead(const World& world, std::string_view kind, double fromX) {
  std::vector<Vec2> found;
  for (const Instance& piece : world.all(kind)) {
    if (piece.x > fromX) found.push_back(piece.position());
  }
  // rehearse() takes the rings in this order, nearest first.
  std::ranges::sort(found, {}, &Vec2::x);
  return found;
}

// What it is worth to climb or sink for some frames, and then to steer for each ring in turn.
double rehearse(const obj9_monitoprincipal& flyer, const Outlook& outlook, bool climbing, int frames) {
  Glide glide = flyer.glide();
  Vec2 at = flyer.position() + kBodyFromFeet;
  auto ring = outlook.rings.begin();
  // A copy, as coins are struck off when taken and so count only once.
  std::vector<Vec2> coins = outlook.coins;
  double worth = 0;
  for (int frame = 0; frame < kLookAhead; ++frame) {
    const bool ringAhead = ring != outlook.rings.end();
    const double aim = ringAhead ? ring->y : kCruisingY;
    // Y grows downwards. It steers by where the present speed leads in four frames: at 300, rising
    // 10 a frame towards 270, it would reach 260, so it already stops climbing.
    at.y += glide.steer(frame < frames ? climbing : at.y + glide.subiendo * kBrakingFrames > aim);
    at.x += glide.advance();
    if (ringAhead && at.x > ring->x - kRingReach.x) {
      const double miss = std::abs(at.y - ring->y) / kRingReach.y;
      // A ring is worth 1 through its centre and 0.9 when 20 off; from 50 off it is missed.
      if (miss < 1) worth += 1 - miss / 4;
      // Set before boost(), so that a ring speeds up the flight from this very frame.
      glide.impulso = glide.impulso || miss < 1;
      ++ring;
    }
    glide.boost();
    worth +=
        kCoinWorth * double(std::erase_if(coins, [&](Vec2 coin) { return distance(at, coin) < kCoinReach; }));
    for (const SeenBall& ball : outlook.balls) {
      // The guess at a ball's place grows less sure with time, so its reach widens from 62 to 92
      // by frame 50.
      const double reach = kBallReach + kBallDoubtPerFrame * frame;
      worth -= kCrashCost *
               std::max(0.0, 1 - distance(at, ball.at + Vec2{-kBallSpeed, ball.drift} * frame) / reach);
    }
    if (at.y > obj9_monitoprincipal::kFloor - kEdgeMargin ||
        at.y < obj9_monitoprincipal::kCeiling + kEdgeMargin) {
      worth -= kCrashCost;
    }
  }
  const double aim = ring != outlook.rings.end() ? ring->y : kCruisingY;
  // Only a nudge between near equals: ending 100 off the aim costs 0.1, half a coin.
  return worth - std::abs(at.y - aim) / 1000;
}

class FlightPlayer : public Player {
 public:
  void play(const World& world, Hand& hand) override {
    const auto& flyer = *world.first<obj9_monitoprincipal>();
    // The right side is built in full before it is assigned, so watchBalls() still sees the last
    // frame's balls. Rings within reach are left out, as rehearse() would count them as passed at
    // once.
    outlook_ = {ahead(world, "obj9_argollaatras", flyer.x + kRingReach.x),
                ahead(world, "obj9_moneda", flyer.x), watchBalls(world)};
    const auto best = [&](bool climbing) {
      double most = std::numeric_limits<double>::lowest();
      for (const int frames : kManoeuvreFrames)
        most = std::max(most, rehearse(flyer, outlook_, climbing, frames));
      return most;
    };
    // Only the first frame of the best manoeuvre is carried out, since the next call plans anew.
    // On a tie the finger stays up.
    hand.hold(best(true) > best(false), kFinger);
  }
  bool over(const World& world) const override { return world.first<obj9_creadorobjetos>()->murio; }

 private:
  std::vector<SeenBall> watchBalls(const World& world) const {
    std::vector<SeenBall> seen;
    for (Instance& ball : world.all("obj9_padrebolas")) {
      const auto before =
          std::ranges::find_if(outlook_.balls, [&](const SeenBall& old) { return old.which.get() == &ball; });
      // The drift is per frame only if play() runs in each frame. A ball seen for the first time
      // is taken to fly level.
      seen.push_back({ball, ball.position(), before == outlook_.balls.end() ? 0 : ball.y - before->at.y});
    }
    return seen;
  }

  Outlook outlook_;
};

}  // namespace

std::unique_ptr<Player> makeFlightPlayer() { return std::make_unique<FlightPlayer>(); }

}  // namespace zorvi
