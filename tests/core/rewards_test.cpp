/*
 * Checks how coins are paid, counted on screen and spent, how the level badge runs, and what a
 * reward button gives with and without its video. The bare stage's hud draws the counter and the
 * badge. endGame spawns a button and waits for it to settle, and watchVideo waits out the video
 * that a tap on it started.
 */
#include "core/payout.h"
#include "stage.h"

namespace zorvi {
namespace {

constexpr Vec2 kButtonPlace{240, 477};

// Ends a game that earned `amount`, and lets its reward button slide in.
Instance& endGame(Driver& driver, double amount, RewardForm form = {}) {
  // Captured by value, since the button may ask again after this function has returned.
  form.amount = [amount](Game&) { return amount; };
  Instance& button =
      driver.world().spawnAs<RewardButton>("obj_ticket", kButtonPlace.x, kButtonPlace.y, 0, form);
  driver.step(50);
  return button;
}

void watchVideo(Driver& driver) { driver.step(RewardedVideo::kLength + 2); }

TEST(Coins, TheCounterRollsOnceTheFirstCoinHasLanded) {
  Stage stage;
  showCoinCounter(stage.game());
  payCoins(stage.game(), 148, {427, 240});
  stage.step(40);
  // The save has the whole 148 at once, while the counter still waits for the first coin to land.
  EXPECT_EQ(stage.coins(), 1648);
  EXPECT_EQ(stage.count("objPariculasMonedas"), 30);
  EXPECT_TRUE(stage.shows("$1500"));

  ASSERT_TRUE(stage.stepUntil([&] { return stage.shows("$1510"); }, 100));
  EXPECT_GT(stage.heard("sound_recibirmonedas"), 0);
  // At 10 a step, the 138 left after $1510 take thirteen full steps and one of 8.
  stage.step(14);
  EXPECT_TRUE(stage.shows("$1648"));
  EXPECT_TRUE(stage.stepUntil([&] { return stage.count("objPariculasMonedas") == 0; }, 100));
}

TEST(Coins, ATemporaryCounterRollsDownAndOutlivesItsLastUseByFourSeconds) {
  Stage stage;
  showTemporaryCoinCounter(stage.game());
  stage.step(100);
  // Renews the time from here: 240 steps at 60 a second are the four seconds, so the counter
  // stands after 239 and goes with the next.
  showTemporaryCoinCounter(stage.game());
  ASSERT_TRUE(stage.player().saves.spend(25));
  rollCoinCounter(stage.game());
  stage.step(239);
  EXPECT_TRUE(stage.shows("$1475"));
  EXPECT_EQ(stage.count("obj_moneda"), 1);
  stage.step();
  EXPECT_EQ(stage.count("obj_moneda"), 0);
}

TEST(LevelUp, OneBadgeShowsTheLevelOnceItHasSettled) {
  Stage stage({.nivel = 12});
  showLevelUp(stage.game());
  stage.step(13);
  // Comes while the badge is up, and must neither add a second one nor start the first again.
  showLevelUp(stage.game());
  EXPECT_EQ(stage.heard("sound_twinkle"), 1);
  EXPECT_FALSE(stage.shows("12"));
  stage.step();
  EXPECT_TRUE(stage.shows("12"));
  EXPECT_EQ(stage.count("objCentroFuegos"), 2);
  stage.step(156);
  EXPECT_EQ(stage.count("objSubirNivel") + stage.count("objCentroFuegos"), 0);
}

TEST(Payout, PaysWholeCoinsAndTheVideoTriplesTheUnroundedAmountOnce) {
  // The bonus triples the raw amount before it is cut to whole coins: 0.8 * 3 = 2.4 pays 2, but
  // 7.2 gives 7, not 6. In binary (0.7 + 0.1) * 10 falls just short of 8 and must still pay 8.
  const struct {
    double amount;
    int paid, bonus;
  } cases[] = {{17, 17, 51}, {0.8 * 3, 2, 7}, {0.7 * 2, 1, 4}, {(0.7 + 0.1) * 10, 8, 24}};
  for (const auto& row : cases) {
    Stage stage;
    const Instance& button = endGame(stage, row.amount);
    EXPECT_EQ(stage.coins(), 1500 + row.paid);
    EXPECT_TRUE(stage.shows(std::to_string(row.bonus)));
    for (int taps = 0; taps < 2; ++taps) {
      stage.tap(button);
      watchVideo(stage);
      EXPECT_EQ(stage.coins(), 1500 + row.paid + row.bonus);
      EXPECT_EQ(button.alpha, 0);
    }
    EXPECT_NEAR(stage.need(Need::limpieza), 0.9, 1e-6);
  }
}

TEST(Payout, DirtiesAndCheersThePetAfterItsDecay) {
  Stage stage({.diversion = 0.5});
  stage.game().clock().move(60);
  endGame(stage, 1);
  // An hour takes 60 / 480 = 0.125 before the game gives 0.1 back: 0.5 - 0.125 + 0.1.
  EXPECT_NEAR(stage.need(Need::diversion), 0.475, 1e-6);
  EXPECT_NEAR(stage.need(Need::limpieza), 1 - 60.0 / 180 - 0.1, 1e-6);
  EXPECT_EQ(savedNumber(stage.folder(), "estados.dat", "limpieza", "tiempo"), kTestNow);
}

TEST(Payout, LessThanACoinChangesNothingAndOffersNothing) {
  Stage stage;
  const int writes = stage.game().storage().writes();
  const Instance& button = endGame(stage, 0.9, {.idleAlpha = 0.4});
  stage.tap(button);
  watchVideo(stage);
  EXPECT_EQ(button.alpha, 0.4);
  EXPECT_TRUE(stage.shows("$1500"));
  EXPECT_EQ(stage.game().storage().writes(), writes);
}

TEST(Payout, AVideoThatIsLeftEarlyPaysNothingAndTheNextRoomLoadsAnother) {
  Stage stage;
  stage.tap(endGame(stage, 10));
  stage.key(Key::back);
  watchVideo(stage);
  EXPECT_EQ(stage.coins(), 1510);
  // The video was used up, so this button stays hidden; entering a room loads the next.
  EXPECT_EQ(endGame(stage, 10).alpha, 0);
  stage.enter("room_closet");
  EXPECT_EQ(endGame(stage, 10).alpha, 1);
}

TEST(Payout, AButtonThatOnlyOffersPaysTheBonusAloneAndIgnoresPressesOnceIdle) {
  Stage stage;
  const Instance& button = endGame(stage, 5, {.idleAlpha = 0.4, .tap = kCircleTap, .offerOnly = true});
  stage.tap(button);
  watchVideo(stage);
  stage.tap(button);
  // Three times 5, without the 5 itself.
  EXPECT_EQ(stage.coins(), 1515);
  EXPECT_EQ(stage.heard("sound_click"), 1);
}

}  // namespace
}  // namespace zorvi
