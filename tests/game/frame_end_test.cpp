// One finger landing on a control in the frame in which another lifts from it: every frame still ends.
#include <set>

#include "app/content.h"
#include "support/saves.h"

namespace zorvi {
namespace {

constexpr Vec2 kGear{436, 116}, kLanguageSlot{240, 298};
constexpr int kSettle = 30;  // frames for pieces to slide in

// After the other has held it for two frames.
void handOver(Driver& game, Vec2 point) {
  game.hand().down(point, 1);
  game.step(2);
  game.hand().down(point, 0);
  game.hand().up(1);
  game.step(2);
  game.hand().up(0);
  game.step(2);
}

TEST(HandOverTest, OnTheLanguageSlotOpensTheListOnce) {
  SavedGame game("room_dormitorio");
  game.step(kSettle);
  game.tap(kGear);
  game.step(20);
  handOver(game, kLanguageSlot);
  EXPECT_EQ(game.count("objConfig_slot"), 20);
  EXPECT_EQ(game.count("objConfig_fondo"), 1);
}

using Seen = std::set<std::pair<std::uint32_t, std::uint32_t>>;

std::pair<std::uint32_t, std::uint32_t> identity(const Instance& instance) {
  return {instance.id().index, instance.id().generation};
}

// Where the controls show that were not seen before, as the rough play aims at them.
std::vector<Vec2> newSpots(Driver& game, Seen& seen) {
  const World& world = game.world();
  const Rect screen = Rect::sized(0, 0, world.overlay().width, world.overlay().height);
  std::vector<Vec2> spots;
  for (const Instance& instance : world.all()) {
    if (instance.shape().empty() || !seen.insert(identity(instance)).second) continue;
    const Vec2 point = game.screenPoint(instance);
    if (screen.contains(point)) spots.push_back(point);
  }
  return spots;
}

class HandOverEverywhere : public testing::TestWithParam<std::string> {};

// On each control of the room, then on each that this makes.
TEST_P(HandOverEverywhere, EndsEveryFrameOnEveryControlAndWhatItMakes) {
  for (const DeviceKind device : {DeviceKind::desktop, DeviceKind::phone}) {
    SavedGame game(GetParam(), {.monedas = 9000, .nivel = 30},
                   [&](DriveOptions& options) { options.game.device = device; });
    game.step(kSettle);
    Seen seen;
    const std::size_t controls = newSpots(game, seen).size();
    for (std::size_t i = 0; i < controls; ++i) {
      game.enter(GetParam());
      game.step(kSettle);
      seen.clear();
      const std::vector<Vec2> spots = newSpots(game, seen);
      if (i >= spots.size()) break;
      handOver(game, spots[i]);
      game.step(kSettle);
      for (const Vec2 made : newSpots(game, seen)) handOver(game, made);
    }
  }
}

std::vector<std::string> allRooms() {
  std::vector<std::string> names;
  for (const Room& room : zorviContent().rooms) names.push_back(room.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, HandOverEverywhere, testing::ValuesIn(allRooms()),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace zorvi
