// The street thief's automatic player. It reads the timers of the people ahead, and searches for a way of
// walking and running that meets each with the sign down and passes every policeman slowly.
#include <set>
#include <tuple>
#include <vector>

#include "drive/players/players.h"
#include "games/thief/jump_meter.h"
#include "games/thief/man.h"
#include "games/thief/policeman.h"
#include "games/thief/street_thief.h"
#include "games/thief/woman.h"

namespace zorvi {
namespace {

using namespace thief;

using Thief = obj8_monitoladron;

// The search moves in steps of 4 frames, so without a jump it looks 280 / 4 = 70 choices deep.
constexpr int kChoiceEvery = 4, kHorizon = 280;  // frames
constexpr int kTimingMargin = 4;                 // frames
constexpr double kSight = 900, kPlaceMargin = 2, kJumpWithin = 250;
constexpr int kTapFrames = 2, kJumpFrames = 67;
constexpr double kJumpStretch = 1.5;
constexpr Vec2 kRestingPoint{600, 240};
constexpr int kJumpFinger = 1;

// Somebody ahead: the stretch in which the thief touches them, and when that is safe.
struct Hazard {
  enum class Rule : std::uint8_t { insideWindow, outsideWindow, slowly };

  Rule rule;
  double from, to, speed;
  // May be null under the slowly rule, so signDown is only for the two window rules.
  const Instance* timer = nullptr;

  // The stretch is given as at frame 0 and drifts with its owner: 500 to 600 at speed -2 covers
  // 480 to 580 at frame 10.
  bool covers(double x, int frame) const { return x >= from + speed * frame && x <= to + speed * frame; }

  // Carries the timer's animation on at its present rate and wraps it round its length. The frame
  // may be negative: the first step tested asks about 1 - 4 = -3.
  bool signDown(int frame) const {
    const double rate = timer->sprite()->rate * timer->animationSpeed / kFramesPerSecond;
    const double shown = wrap(timer->frame() + rate * frame, timer->frameCount());
    if (rule == Rule::outsideWindow) return shown < obj8_mujer::kAlertFrom || shown > obj8_mujer::kAlertTo;
    return shown >= obj8_victimahombre::kHiddenFrom && shown <= obj8_victimahombre::kHiddenTo;
  }
};

// Each stretch is widened by half the thief's width and the margin, so that later tests can treat
// him as the single point x. With bounds from 500 to 560, a thief 80 wide and no reach, that gives
// 458 to 602; a reach moves both ends left. The timers are borrowed from the world, so the list
// must not outlive the frame.
std::vector<Hazard> hazardsAhead(const World& world, const Thief& thief) {
  std::vector<Hazard> hazards;
  const auto add = [&](Hazard::Rule rule, const Instance& touched, double reach, const PasserBy& owner) {
    const double half = thief.bounds().width() / 2 + kPlaceMargin;
    const double from = touched.bounds().left - half - reach, to = touched.bounds().right + half - reach;
    if (to < thief.x || from > thief.x + kSight) return;
    hazards.push_back({rule, from, to, owner.velocidad, owner.loading.get()});
  };
  for (const auto& man : world.all<obj8_victimahombre>()) {
    if (man.loading) add(Hazard::Rule::insideWindow, man, Thief::kManReach, man);
  }
  for (const auto& woman : world.all<obj8_mujer>()) {
    if (woman.loading) add(Hazard::Rule::outsideWindow, woman, Thief::kWomanReach, woman);
  }
  for (const auto& sign : world.all<obj8_senhal>()) add(Hazard::Rule::slowly, sign, 0, *sign.miPadre);
  return hazards;
}

// The thief some frames from now.
struct Moment {
  int frame;
  double x, speed;
};

// How long the thief can stay free.
class Search {
 public:
  // Keeps only a reference, so the hazards must outlive the search.
  explicit Search(const std::vector<Hazard>& hazards) : hazards_(hazards) {}

  // The last safe frame when he next holds or runs, and does his best after that.
  int after(Moment now, bool holding) { return advance(now, holding, kChoiceEvery) ? from(now) : now.frame; }

  // The same when he also taps the jump button.
  int afterJump(Moment now, bool holding) {
    if (!advance(now, holding, kTapFrames)) return now.frame;
    // The leap is one step at 1.5 times his speed: at speed 6 he lands 67 * 1.5 * 6 = 603 further
    // on. Only the landing is tested, not what passes beneath. The search then goes on from frame
    // 69 in fours and may step over the horizon to 281, hence the >= in from.
    const Moment landed{now.frame + kJumpFrames, now.x + kJumpFrames * kJumpStretch * now.speed, now.speed};
    return safe(now, landed) ? from(landed) : now.frame;
  }

 private:
  // Moves `now` itself and, on failure, leaves it at the last safe frame, which the callers
  // return. Position uses the old speed; the change of speed tells from the next frame on.
  bool advance(Moment& now, bool holding, int frames) const {
    for (int i = 0; i < frames; ++i) {
      const double speed = now.speed + (holding ? -Thief::kSpeedStep : Thief::kSpeedStep);
      const Moment next{now.frame + 1, now.x + now.speed,
                        std::clamp(speed, Thief::kWalkingSpeed, Thief::kRunningSpeed)};
      if (!safe(now, next)) return false;
      now = next;
    }
    return true;
  }

  int from(const Moment& now) {
    if (now.frame >= kHorizon) return kHorizon;
    // Moments that round to the same pixel and tenth of speed count as one, which keeps the search
    // from doubling at each choice. A repeat may answer 0 because the first visit's result already
    // counts in the maximum, and a visit that reached the horizon would have ended the search.
    if (!seen_.emplace(now.frame, std::lround(now.x), std::lround(now.speed * 10)).second) return 0;
    const int running = after(now, false);
    return running >= kHorizon ? running : std::max(running, after(now, true));
  }

  bool safe(const Moment& before, const Moment& now) const {
    return std::ranges::all_of(hazards_, [&](const Hazard& hazard) {
      // Hazards are placed one frame behind the thief, so his first step is tested against where
      // they stand now.
      if (!hazard.covers(now.x, now.frame - 1)) return true;
      if (hazard.rule == Hazard::Rule::slowly) return atMost(now.speed, Thief::kQuietSpeed);
      // A timer matters only on entering a stretch, whereas the speed limit above holds on every
      // frame inside it.
      if (hazard.covers(before.x, before.frame - 1)) return true;
      // The sign must be down at both ends of the margin: for a meeting at frame 10, at frames 6
      // and 14.
      return hazard.signDown(now.frame - kTimingMargin) && hazard.signDown(now.frame + kTimingMargin);
    });
  }

  const std::vector<Hazard>& hazards_;
  std::set<std::tuple<int, long, long>> seen_;
};

class ThiefPlayer : public Player {
 public:
  void play(const World& world, Hand& hand) override {
    const Thief& thief = *world.first<Thief>();
    if (thief.acto() != Thief::State::running) {
      // Restarting the count makes him choose on the very first frame of running.
      frame_ = 0;
      return;
    }
    if (frame_++ % kChoiceEvery != 0) return;

    const std::vector<Hazard> hazards = hazardsAhead(world, thief);
    const Moment now{0, thief.x, thief.velocidad()};
    // Each question needs a fresh Search, since moments seen by an earlier one would answer 0.
    const int running = Search(hazards).after(now, false);
    const int holding = running >= kHorizon ? 0 : Search(hazards).after(now, true);
    // A tie means running: 140 against 180 slows him, 140 against 140 does not.
    const bool slowing = holding > running;
    hand.hold(slowing, kRestingPoint);

    // A jump is spent on a policeman, or where there is no other way through.
    const bool blocked = std::max(running, holding) < kHorizon;
    const bool policeNear = std::ranges::any_of(hazards, [&](const Hazard& hazard) {
      return hazard.rule == Hazard::Rule::slowly && hazard.from < thief.x + kJumpWithin;
    });
    // The meter is checked before the costly search, and the jump is made only if it leads all the
    // way to the horizon.
    if ((blocked || policeNear) && world.first<obj8_termometro>()->full() &&
        Search(hazards).afterJump(now, slowing) >= kHorizon) {
      hand.down(world.first<obj8_botonsalto>()->position(), kJumpFinger);
      hand.up(kJumpFinger);
    }
  }

  bool over(const World& world) const override { return world.first<Thief>()->muerte(); }

 private:
  int frame_ = 0;
};

}  // namespace

std::unique_ptr<Player> makeThiefPlayer() { return std::make_unique<ThiefPlayer>(); }

}  // namespace zorvi
