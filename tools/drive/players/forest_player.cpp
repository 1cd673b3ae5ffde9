// Plays the forest run as a careful child might: it sees only the traps on the screen, changes its mind ten
// times a second at most, and looks for a way through the next two seconds that keeps clear of them.
#include <map>
#include <tuple>
#include <unordered_set>

#include "drive/players/players.h"
#include "games/forest/runner.h"
#include "games/forest/traps.h"

namespace zorvi {
namespace {

using namespace forest;

constexpr int kFramesPerChoice = 6, kHorizon = 120;
constexpr double kSightAhead = 640, kSightBehind = 400;
constexpr double kCruisingSpeed = 9;
constexpr int kSamplesPerFrame = 4;  // of a trap's animation
constexpr std::array kMargins{30.0, 12.0, 3.0};
constexpr Vec2 kFinger{600, 120};

// The values of the runner's x at which it would touch a trap.
struct Danger {
  double from = 0, to = 0;
};
using Dangers = std::vector<Danger>;

// `body` is the runner's box, with its x at 0.
Dangers dangersOf(const Shape& shape, const Rect& body) {
  Dangers dangers;
  for (const auto& [centre, radius] : shape.circles()) {
    const double gap = std::max({0.0, body.top - centre.y, centre.y - body.bottom});
    if (gap > radius) continue;
    const double reach = std::sqrt(radius * radius - gap * gap);
    dangers.push_back({centre.x - reach - body.right, centre.x + reach - body.left});
  }
  for (const std::vector<Vec2>& corners : shape.polygons()) {
    Shape polygon;
    polygon.add(corners);
    const Rect& box = polygon.bounds();
    if (box.bottom >= body.top && box.top <= body.bottom)
      dangers.push_back({box.left - body.right, box.right - body.left});
  }
  return dangers;
}

class ForestPlayer : public Player {
 public:
  void play(const World& world, Hand& hand) override {
    if (frames_++ % kFramesPerChoice != 0) return;
    const auto& runner = *world.first<obj0_monitoprincipal>();
    pace_ = runner.pace;
    foresee(world, runner);
    for (const double margin : kMargins) {
      margin_ = margin;
      tried_.clear();
      if (const auto hold = wayOn(0, runner.x, runner.velocidad)) return hand.hold(*hold, kFinger);
    }
    hand.hold(true, kFinger);
  }

  bool over(const World& world) const override { return world.first<obj0_monitoprincipal>()->murio; }

 private:
  // Works out where it is dangerous in each of the coming frames.
  void foresee(const World& world, const obj0_monitoprincipal& runner) {
    for (Dangers& dangers : ahead_) dangers.clear();
    const Rect body = runner.shape().moved({-runner.x, 0}).bounds();
    for (const Trap& trap : world.all<Trap>()) {
      const double nearestEdge = std::min(trap.x, trap.bounds().left);
      if (nearestEdge > runner.x + kSightAhead || trap.x < runner.x - kSightBehind) continue;
      if (const auto* saw = dynamic_cast<const obj0_cierracircular*>(&trap)) {
        foreseeSwing(*saw, body);
      } else {
        foreseeCycle(trap, body);
      }
    }
  }

  void foreseeSwing(const obj0_cierracircular& saw, const Rect& body) {
    Swing swing = saw.swing;
    double drop = 0;
    for (Dangers& dangers : ahead_) {
      for (const Danger& danger : dangersOf(saw.shape().moved({0, drop}), body)) dangers.push_back(danger);
      drop += swing.step();
    }
  }

  void foreseeCycle(const Trap& trap, const Rect& body) {
    const std::vector<Dangers>& cycle = cycleOf(trap, body);
    const double pace = trap.animationSpeed * trap.sprite()->rate / kFramesPerSecond;
    for (int time = 0; time < kHorizon; ++time) {
      const auto sample = std::size_t((trap.frame() + pace * time) * kSamplesPerFrame);
      for (const std::size_t near : {sample, sample + 1}) {
        for (const auto& [from, to] : cycle[near % cycle.size()])
          ahead_.at(time).push_back({trap.x + from, trap.x + to});
      }
    }
  }

  // The dangers all through a trap's animation, with the trap's x at 0.
  const std::vector<Dangers>& cycleOf(const Trap& trap, const Rect& body) {
    std::vector<Dangers>& cycle = cycles_[{trap.kind, trap.xscale, body.top}];
    if (!cycle.empty()) return cycle;
    Skeleton posed = trap.skeleton();
    for (int sample = 0; sample < trap.frameCount() * kSamplesPerFrame; ++sample) {
      posed.setFrame(double(sample) / kSamplesPerFrame);
      Shape shape;
      shape.add(posed.shape(), Affine::placed({0, trap.y}, trap.xscale, trap.yscale, 0));
      cycle.push_back(dangersOf(shape, body));
    }
    return cycle;
  }

  bool safe(int time, double x) const {
    return std::ranges::none_of(ahead_.at(time), [&](const Danger& danger) {
      return x > danger.from - margin_ && x < danger.to + margin_;
    });
  }

  // Whether to hold now, on some way from here that is safe up to the horizon; none if there is no such way.
  std::optional<bool> wayOn(int time, double x, double speed) {
    if (time >= kHorizon) return false;
    const long place = (std::lround(x / 4) * 100 + std::lround(speed * 2)) * kHorizon + time;
    if (!tried_.insert(place).second) return std::nullopt;
    const bool slow = speed < kCruisingSpeed;
    for (const bool hold : {slow, !slow}) {
      double thenX = x, thenSpeed = speed;
      bool alive = true;
      for (int frame = 0; alive && frame < kFramesPerChoice; ++frame) {
        thenX += thenSpeed;
        thenSpeed = pace_.next(thenSpeed, hold);
        alive = safe(time + frame, thenX);
      }
      if (alive && wayOn(time + kFramesPerChoice, thenX, thenSpeed).has_value()) return hold;
    }
    return std::nullopt;
  }

  int frames_ = 0;
  Pace pace_;
  double margin_ = 0;
  std::array<Dangers, kHorizon> ahead_;
  std::map<std::tuple<TrapKind, double, double>, std::vector<Dangers>> cycles_;
  std::unordered_set<long> tried_;
};

}  // namespace

std::unique_ptr<Player> makeForestPlayer() { return std::make_unique<ForestPlayer>(); }

}  // namespace zorvi
