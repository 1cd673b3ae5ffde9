// The station game's automatic player. It flies a copy of the rider ahead, to see when a dive pays.
#include "drive/players/players.h"
#include "games/station/carts.h"
#include "games/station/rider.h"
#include "games/station/trains.h"

namespace zorvi {
namespace {

using namespace station;

constexpr int kFramesForeseen = 240, kLongestWait = 120;
constexpr Vec2 kFinger{427, 300};

// Something that the rider may meet, moving along at a steady speed.
struct Target {
  Rect box;
  double speed;

  bool meets(const Rect& rider, int frames) const {
    return rider.meets(Rect::sized(box.left + speed * frames, box.top, box.width(), box.height()));
  }
};

struct Course {
  std::vector<Target> bounces, crashes;
};

Course survey(const World& world) {
  Course course;
  const auto addZone = [](std::vector<Target>& targets, const CartZone& zone) {
    if (!zone.used()) targets.push_back({zone.bounds(), zone.cart().atRest() ? 0 : kWalkingSpeed});
  };
  for (const CartZone& top : world.all<obj3_colisionverde>()) addZone(course.bounces, top);
  for (const CartZone& side : world.all<obj3_colisionroja>()) addZone(course.crashes, side);
  for (const obj3_carritotapa& lid : world.all<obj3_carritotapa>()) {
    if (!lid.used()) course.bounces.push_back({lid.bounds(), -kTrainSpeed});
  }
  return course;
}

// How many frames it takes to score with a dive after `wait` frames; none if the rider comes to grief first.
std::optional<int> framesToScore(RiderMotion rider, const Course& course, int wait) {
  for (int frame = 0; frame < kFramesForeseen && !rider.murio(); ++frame) {
    rider.fly();
    if (frame == wait) rider.dive();
    const auto met = [&, box = rider.box()](const Target& target) { return target.meets(box, frame); };
    if (std::ranges::any_of(course.crashes, met)) break;
    if (std::ranges::any_of(course.bounces, met)) return frame;
    rider.meetFloor();
  }
  return std::nullopt;
}

class StationPlayer : public Player {
 public:
  void play(const World& world, Hand& hand) override {
    if (hand.isDown()) return hand.up();
    if (shouldDive(riderIn(world), survey(world))) hand.down(kFinger);
  }
  bool over(const World& world) const override { return riderIn(world).murio(); }

 private:
  static const RiderMotion& riderIn(const World& world) {
    return world.first<obj3_monitoprincipal>()->motion();
  }

  // It dives when no later dive would score as soon.
  static bool shouldDive(const RiderMotion& rider, const Course& course) {
    const std::optional<int> now = framesToScore(rider, course, 0);
    if (!now) return false;
    for (int wait = 1; wait <= std::min(*now + 1, kLongestWait); ++wait) {
      const std::optional<int> later = framesToScore(rider, course, wait);
      if (later && *later <= *now) return false;
    }
    return true;
  }
};

}  // namespace

std::unique_ptr<Player> makeStationPlayer() { return std::make_unique<StationPlayer>(); }

}  // namespace zorvi
