#include <thread>

#include "support/test_game.h"

namespace zorvi {
namespace {

using namespace std::chrono_literals;

// Stops all frames once its room has played a few.
class Stuck : public Instance {
 public:
  void update() override {
    if (game().frame() < 3) return;
    for (;;) std::this_thread::sleep_for(10ms);
  }
};

// A room of one instance, under a watch of 0.3 s.
DriveOptions watched(const TempFolder& saves, Behaviour behaviour) {
  DriveOptions options = fixtureOptions(saves, [=](Content& content) {
    content.addKinds({{"stuck", "", "", behaviour}});
    content.addRoom({"room_stuck", {{"stuck"}}});
  });
  options.frameLimit = 300ms;
  return options;
}

TEST(FrameWatchDeathTest, AFrameThatNeverEndsFailsNamingItsRoomAndFrame) {
  const TempFolder saves;
  const DriveOptions options = watched(saves, behaviour<Stuck>());
  EXPECT_DEATH(
      {
        Driver driver(options);
        driver.step(10);
      },
      "frame 3 in room room_stuck has not ended after 0.3 s");
}

// Only the time inside a frame counts.
TEST(FrameWatchTest, LeavesFramesThatEndAlone) {
  const TempFolder saves;
  Driver driver(watched(saves, {}));
  for (int i = 0; i < 5; ++i) {
    driver.step(20);
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_EQ(driver.game().frame(), 100);
}

}  // namespace
}  // namespace zorvi
