/*
 * Walks the bare stage's rooms to check the intro's run, the way back to the bedroom, the turning
 * of the screen and when the thumbnail is drawn again. Tests that make their own Driver begin in
 * the intro on an empty folder, while Stage begins in the bedroom.
 */
#include "core/navigation.h"
#include "stage.h"

namespace zorvi {
namespace {

TEST(Intro, RisesToTheHouseAndOpensTheBedroom) {
  const TempFolder saves;
  Driver driver(stageOptions(saves));
  EXPECT_EQ(driver.heard("sound_musica_intro"), 1);
  // Neither the back key nor a touch may cut the intro short: it is still running 740 steps later.
  driver.key(Key::back);
  driver.tap({240, 400});
  driver.step(740);

  ASSERT_EQ(driver.room(), "room_intro");
  EXPECT_NEAR(driver.one("objt_camara").y, 479, 5);
  EXPECT_NEAR(driver.one("objt_tronco1iz").x, -204, 5);
  EXPECT_NEAR(driver.one("objt_ramader1").x, 785, 10);
  ASSERT_TRUE(driver.stepUntil([&] { return driver.room() == "room_dormitorio"; }, 80));
  EXPECT_EQ(driver.game().audio().playing(), std::vector<std::string_view>{"sound_musica_casa"});
}

TEST(Intro, HearsItsKeysOnlyFromADeveloper) {
  for (const bool developer : {false, true}) {
    const TempFolder saves;
    DriveOptions options = stageOptions(saves);
    options.game.developer = developer;
    Driver driver(options);
    driver.key(letterKey('D'));
    EXPECT_EQ(driver.one("objt_camara").x, developer ? 250 : 240);
    driver.key(letterKey('R'));
    EXPECT_EQ(driver.heard("sound_musica_intro"), developer ? 2 : 1);
  }
}

TEST(BackKey, WalksUpToTheBedroomAndStops) {
  Stage game;
  for (const auto& [play, menu] : kGameRooms) {
    game.enter(play);
    // The bedroom comes twice because a further press there must change nothing.
    for (const char* room : {menu, "room_juegos", "room_dormitorio", "room_dormitorio"}) {
      game.key(Key::back);
      EXPECT_EQ(game.room(), room);
    }
  }
}

TEST(BackKey, LeadsOutOfEveryRoomOfTheGame) {
  const TempFolder saves;
  // Uses optionsFor, as stageOptions would replace the game's own rooms with the bare ones.
  DriveOptions options = optionsFor(saves);
  options.amend = [](Content& content) {
    for (const Room& room : content.rooms) {
      const bool top = room.name == "room_intro" || room.name == "room_dormitorio";
      EXPECT_EQ(ds_rooms(room.name).has_value(), !top) << room.name;
    }
  };
  // Making the driver runs the hook above, and with it the checks.
  const Driver driver(options);
}

TEST(Orientation, TurnsTheScreenAndTheOverlayOnBothDevices) {
  for (const DeviceKind kind : {DeviceKind::desktop, DeviceKind::phone}) {
    const TempFolder saves;
    DriveOptions options = stageOptions(saves);
    options.game.device = kind;
    Driver driver(options);
    for (const auto& [wanted, size] :
         {std::pair{Orientation::horizontal, kLandscape}, {Orientation::vertical, kPortrait}}) {
      scrRotarVentana(driver.game(), wanted);
      EXPECT_EQ(driver.world().overlay(), size);
      EXPECT_EQ(driver.game().device().screen(), size);
    }
  }
}

TEST(Thumbnail, IsDrawnOnceAndAgainAfterTheCloset) {
  const TempFolder saves;
  Driver driver(stageOptions(saves));
  int drawn = 0;
  driver.game().state<CoreHooks>().makeThumbnail = [&](Game& game) {
    ++drawn;
    return game.assets().sprite("spr_moneda");
  };
  // The second visit to the bedroom uses the first drawing again. The closet makes it stale but
  // draws nothing itself, so the count rises only at the next bedroom.
  for (const char* room : {"room_dormitorio", "room_juegos", "room_dormitorio", "room_closet"})
    driver.enter(room);
  EXPECT_EQ(drawn, 1);
  driver.enter("room_dormitorio");
  EXPECT_EQ(drawn, 2);
}

}  // namespace
}  // namespace zorvi
