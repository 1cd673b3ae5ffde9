// The run games' progress map, coin screen and camera, played through the forest run.
#include "games/forest_fixture.h"
#include "games/frame/progress_map.h"

namespace zorvi {
namespace {

constexpr const char* kRun = "roomj0_juego";

// Ends a run with exactly so many coins.
void endWith(ForestGame& game, int coins) {
  // No marker is left to lay traps that could kill the runner while it goes through the coins,
  // which lie 60 ahead of it.
  game.stopPatterns();
  for (int i = 0; i < coins; ++i) game.world().spawn("obj0_moneda", game.runner().x + 60, 340, -5);
  game.step(40);
  game.crash();
}

TEST(ProgressMap, FillsUpToTheScoreAndPlantsBothFlags) {
  struct Case {
    int best, score;
    Vec2 bestFlag, scoreFlag;
  };
  // A best of 900 plants its flag where a score of 250 does, so a flag goes no farther than that
  // point.
  for (const Case& run : {Case{0, 0, {594, 228}, {594, 228}}, Case{10, 25, {528, 252}, {425.2, 240.3}},
                          Case{900, 250, {-1065, 252}, {-1065, 252}}}) {
    SCOPED_TRACE(run.score);
    ForestGame game("roomj0_menu");
    const ProgressMap& map = ProgressMap::show(game.world(), "obj0_", run.best, run.score);
    EXPECT_LT(distance(game.one("obj0_bandera").position(), run.bestFlag), 0.1);
    EXPECT_LT(distance(game.one("obj0_banderaAmarilla").position(), run.scoreFlag), 0.1);
    ASSERT_TRUE(game.stepUntil([&] { return map.terminomapa(); }, 1000));
    for (int segment = 0; segment < ProgressMap::kSegments; ++segment) {
      const Instance& road = game.nth("obj0_gif", segment);
      // Only whole tens fill a segment: a score of 25 puts segments 0 and 1 on their last frame
      // and must leave segment 2 short of it.
      EXPECT_EQ(road.frame() == road.frameCount() - 1, segment < run.score / 10) << segment;
    }
    EXPECT_EQ(game.heard("sound_mapa") > 0, run.score > 0);
  }
}

TEST(ProgressMap, ScrollsSoThatTheScoreFlagEndsInItsWindow) {
  for (const int score : {5, 48, 100, 177, 250}) {
    ForestGame game("roomj0_menu");
    const ProgressMap& map = ProgressMap::show(game.world(), "obj0_", 0, score);
    game.stepUntil([&] { return map.terminomapa(); }, 1000);
    // Anywhere from 247 to 607 will do.
    EXPECT_NEAR(game.one("obj0_banderaAmarilla").x, 427, 180) << score;
  }
}

TEST(CoinScreen, ComesASecondAfterTheMapAndPaysTheRunThenTheVideoOnce) {
  ForestGame game(kRun);
  endWith(game, 12);
  ASSERT_TRUE(game.stepUntil([&] { return game.world().first<ProgressMap>()->terminomapa(); }, 500));
  // The 59 frames must still leave 1500, and the 60th clears the map and pays the 12 coins.
  game.step(59);
  EXPECT_EQ(game.coins(), 1500);
  game.step();
  EXPECT_EQ(game.count("obj0_gif") + game.count("obj0_mapa") + game.count("obj0_bandera"), 0);
  EXPECT_EQ(game.coins(), 1512);
  EXPECT_NEAR(game.need(Need::limpieza), 0.9, 1e-6);
  EXPECT_TRUE(game.shows("36"));
  EXPECT_LT(game.one("obj0_montonmoneda1").depth, game.one("obj0_brillo").depth);
  EXPECT_LT(game.one("obj0_brillo").y, 0);

  // The video pays three times the run's 12 coins, so 1512 becomes 1548. The second round shows
  // that it pays no more.
  for (int taps = 0; taps < 2; ++taps) {
    game.press("obj0_botonmoneda");
    game.step(400);
    EXPECT_EQ(game.coins(), 1548);
  }
}

TEST(CoinScreen, OffersNoVideoWithoutCoinsOrWithoutAVideo) {
  for (const auto& [coins, video] : {std::pair{0, true}, {3, false}}) {
    ForestGame game(kRun, {.video = video});
    endWith(game, coins);
    ASSERT_TRUE(game.reachCoinScreen());
    // The button is there but hidden, so the tap below must be shown to do nothing.
    EXPECT_EQ(game.one("obj0_botonmoneda").alpha, 0);
    game.press("obj0_botonmoneda");
    game.step(400);
    EXPECT_EQ(game.coins(), 1500 + coins);
  }
}

TEST(CoinScreen, LeavingDuringTheMapPaysNothingButKeepsTheScore) {
  ForestGame game(kRun);
  endWith(game, 5);
  game.key(Key::back);
  game.step(200);
  EXPECT_EQ(game.room(), "roomj0_menu");
  EXPECT_EQ(game.coins(), 1500);
  // The record is written before the coin screen comes, the coins only with it, so leaving early
  // loses the 5 coins and keeps the score of 1.
  EXPECT_EQ(game.stored("Mejorrecord"), 1);
}

TEST(RunCamera, KeepsAheadOfTheRunnerAndOnlyDriftsOnceTheRunIsOver) {
  ForestGame game(kRun);
  game.step(50);
  EXPECT_NEAR(game.one("obj0_camara").x, game.runner().x + 200, 1.5);
  game.crash();
  game.step(3);
  const double stoppedAt = game.one("obj0_camara").x;
  // stepUntil returns false when its frames run out, so within 400 the camera may stray 21 at
  // most.
  EXPECT_FALSE(game.stepUntil([&] { return std::abs(game.one("obj0_camara").x - stoppedAt) > 21; }, 400));
}

TEST(RunCamera, TheInspectorAndTheKeysAreForDevelopersOnly) {
  for (const bool developer : {false, true}) {
    ForestGame game(kRun, {.developer = developer});
    game.key(Key::space);
    game.key(letterKey('E'));
    EXPECT_EQ(std::ranges::any_of(game.texts(),
                                  [](const std::string& text) { return text.ends_with("obj0_camara"); }),
              developer);
    // The keys move a developer's camera 5 away from its rest at 240.
    EXPECT_EQ(game.one("obj0_camara").y, developer ? 245 : 240);
  }
}

}  // namespace
}  // namespace zorvi
