// Touches that come together in one frame: every frame still ends.
#include "support/saves.h"

namespace zorvi {
namespace {

TEST(FrameEnd, AFingerLandingAsAnotherLiftsOnTheLanguageSlot) {
  SavedGame game("room_dormitorio");
  game.step(30);
  game.tap({436, 116});
  game.step(20);
  game.hand().down({240, 298}, 1);
  game.step(2);
  game.hand().down({240, 298}, 0);
  game.hand().up(1);
  game.step(1);
  EXPECT_EQ(game.count("objConfig_slot"), 20);
}

}  // namespace
}  // namespace zorvi
