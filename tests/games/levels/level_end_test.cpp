// The level games' win banner and buttons, as the archery game has them.
#include "support/archery_game.h"

namespace zorvi {
namespace {

using archery::Ring;

// The buttons come 180 frames after the banner, and 120 more let them settle.
constexpr int kButtonsSettled = 180 + 120;

// Clears a stage with every target hit in one ring, and runs until the banner comes up.
void win(ArcheryGame& game, int stage, Ring ring) {
  game.play(stage);
  for (Instance& target : game.world().all("obj1_PadreObjetivos")) {
    // The score is given straight to the control, so no arrow has to be shot and each target
    // counts the same ring.
    game.control().score(ring);
    target.destroy();
  }
  ASSERT_TRUE(game.stepUntil([&] { return game.count("obj1_ganar") > 0; }, 120));
}

TEST(LevelEnd, StarsAreStoredAtOnceAndNeverLowered) {
  ArcheryGame game;
  // Outer is worth 1 star, middle 2 and centre 3, so the second and fourth wins earn less than is
  // stored and must leave it alone.
  for (const auto& [ring, stored] :
       {std::pair{Ring::middle, 2}, {Ring::outer, 2}, {Ring::centre, 3}, {Ring::middle, 3}}) {
    win(game, 4, ring);
    EXPECT_EQ(game.storedStars(4), stored);
  }
  EXPECT_EQ(game.storedStars(3), 0);
}

TEST(LevelEnd, AWinWritesTheWholeStarsMapBackEvenWhenItKeepsTheStars) {
  ArcheryGame game;
  // Stage 2 holds a value out of range. The win keeps the 3, and the map is written back with 0
  // for stage 2 and for 99, which the file lacked; a missing key would read as -1.
  game.folder().write("savej1.dat", "[Guardados]\nsave={\"1\":3,\"2\":9}\n");
  win(game, 1, Ring::outer);
  for (const auto& [stage, stored] : {std::pair{1, 3}, {2, 0}, {99, 0}}) {
    EXPECT_EQ(game.storedStars(stage), stored) << stage;
  }
}

TEST(LevelEnd, BannerSoundsEachStarBurstsOnceAndBringsItsButtonsAfterThreeSeconds) {
  ArcheryGame game;
  for (const auto& [ring, stars] : {std::pair{Ring::outer, 1}, {Ring::middle, 2}, {Ring::centre, 3}}) {
    // Sounds of the win before would otherwise be counted into this one's.
    game.takeSounds();
    win(game, 1, ring);
    game.step(140);
    EXPECT_EQ(game.count("obj_ganar_particula"), 72);
    // That makes 178 frames in all, just short of the three seconds.
    game.step(38);
    EXPECT_EQ(game.count("obj1_bt_continuar"), 0);
    game.step(300);
    for (const char* button : {"obj1_bt_continuar", "obj1_bt_restart", "obj1_bt_home", "obj1_bt_playVideo"}) {
      EXPECT_EQ(game.count(button), 1) << button;
    }
    EXPECT_EQ(game.count("obj_ganar_particula"), 0);
    EXPECT_EQ(game.heard("sound_estrellas_escudo"), stars);
    EXPECT_EQ(game.heard("sound_brillo_escudo"), 1);
  }
}

TEST(LevelEnd, ButtonsLeadOnAgainOrHome) {
  struct Case {
    const char *button, *room;
    int stage;
  };
  ArcheryGame game;
  for (const Case& one : {Case{"obj1_bt_continuar", "room_j1", 6},
                          {"obj1_bt_restart", "room_j1", 5},
                          {"obj1_bt_home", "room_j1_menu", 1}}) {
    // Every button is tried from a fresh win of stage 5, so continuing leads to 6 and restarting
    // to 5.
    win(game, 5, Ring::centre);
    game.step(kButtonsSettled);
    game.tap(one.button);
    EXPECT_EQ(game.room(), one.room);
    EXPECT_EQ(game.stage(), one.stage);
    EXPECT_EQ(game.count("obj1_ganar"), 0);
  }
}

TEST(LevelEnd, PayoutComesWithTheBannerAndTheBonusIsRoundedAfterTripling) {
  ArcheryGame game;
  win(game, 2, Ring::middle);  // worth 1.33 coins
  EXPECT_EQ(game.coins(), 1501);
  EXPECT_NEAR(game.need(Need::limpieza), 0.9, 1e-6);
  game.step(kButtonsSettled);
  EXPECT_TRUE(game.shows("$1501"));
  for (int tap = 0; tap < 2; ++tap) {  // the offer holds once
    game.tap("obj1_bt_playVideo");
    game.step(600);
    // The bonus is three times 1.33, or 3.99, rounded to 4. Tripling the 1 coin already paid would
    // give only 1504.
    EXPECT_EQ(game.coins(), 1505);
    EXPECT_EQ(game.one("obj1_bt_playVideo").alpha, 0.4);
  }
  EXPECT_TRUE(game.shows("$1505"));
}

TEST(LevelEnd, NoOfferWithoutACoinOrAVideo) {
  // The first case has a video but earns no whole coin, the second earns one but has no video.
  for (const auto& [video, ring, paid] : {std::tuple{true, Ring::middle, 0}, {false, Ring::centre, 1}}) {
    ArcheryGame game({}, 1, video);
    win(game, 1, ring);
    game.step(kButtonsSettled);
    EXPECT_EQ(game.one("obj1_bt_playVideo").alpha, 0.4);
    game.tap("obj1_bt_playVideo");
    game.step(600);
    EXPECT_EQ(game.coins(), 1500 + paid);
    EXPECT_TRUE(game.shows("$" + std::to_string(1500 + paid)));
  }
}

TEST(LevelEnd, LossOffersRestartAndHomeAndPaysNothing) {
  ArcheryGame game;
  game.play(3);
  game.lose();
  game.step(120);
  EXPECT_EQ(game.count("obj1_bt_continuar") + game.count("obj1_bt_playVideo"), 0);
  const Instance &restart = game.one("obj1_bt_restart"), &home = game.one("obj1_bt_home");
  const Instance& plaque = game.one("obj_level_lost");
  // The plaque's centre must lie midway between the two buttons.
  EXPECT_NEAR(plaque.x, (restart.x + home.x) / 2, 1) << "the buttons stand on the plaque";
  EXPECT_NEAR(plaque.y, restart.y, 1);
  EXPECT_EQ(plaque.alpha, 1);
  game.tap("obj1_bt_restart");
  game.step(5);
  EXPECT_EQ(game.stage(), 3);
  EXPECT_TRUE(game.shows("3/3"));

  // The same game is lost again to try the other button, and neither loss may change the 1500
  // coins.
  game.lose();
  game.step(120);
  game.tap("obj1_bt_home");
  EXPECT_EQ(game.room(), "room_j1_menu");
  EXPECT_EQ(game.coins(), 1500);
}

}  // namespace
}  // namespace zorvi
