/*
 * Checks the station run itself: scoring, scenery and camera over a long ride, what the floor and
 * a side hit do to the rider, and what is saved and paid at the end. Scoring and endurance are
 * left to the automatic player, while the physics cases clear the platform and set up each contact
 * by hand. Death comes before the coin screen, and the two are waited for separately because the
 * record is saved at the first and the coins are checked at the second.
 */
#include "games/frame/run_camera.h"
#include "games/station/carts.h"
#include "games/station/trains.h"
#include "station_game.h"

namespace zorvi::station {
namespace {

constexpr Vec2 kFinger{427, 300};

// Adds the record's five colour keys for one thing, such as "taparoja" to "tapacafe". A missing
// key would count as -1 and lower the sum.
int recordedOfAllColours(const StationGame& game, const std::string& thing) {
  int sum = 0;
  for (const char* colour : {"roja", "negra", "verde", "azul", "cafe"}) sum += game.recorded(thing + colour);
  return sum;
}

// Whether pieces of a kind show from the left edge of the view to the right one, with no gap.
bool spanTheView(World& world, std::string_view kind) {
  std::vector<std::pair<double, double>> spans;
  for (const Instance& piece : world.all(kind)) {
    const Rect box = piece.bounds();
    spans.emplace_back(world.onScreen(piece, {box.left, 0}).x, world.onScreen(piece, {box.right, 0}).x);
  }
  // Sorting by left edge lets one pass find a gap. Spans -50 to 200 and 180 to 500 reach 500, but
  // if the second began at 210 the reach would stay at 200, as it would for the pieces further
  // right. With no pieces it stays 0.
  std::ranges::sort(spans);
  double reached = 0;
  for (const auto& [left, right] : spans) {
    if (left <= reached) reached = std::max(reached, right);
  }
  return reached >= world.overlay().width;
}

TEST(StationRun, TheAutomaticPlayerScoresOnSuitcasesAndLids) {
  for (int seed = 1; seed <= 5; ++seed) {
    StationGame game(kRun, {}, seed);
    game.autoPlay(1500);
    const int lids = recordedOfAllColours(game, "tapa"), suitcases = recordedOfAllColours(game, "maleta");
    EXPECT_GE(game.rider().pasos2(), 30) << seed;
    EXPECT_GT(lids, 0);
    EXPECT_GT(suitcases, 0);
    // Each lid and each suitcase is worth one point, and each suitcase is also counted under one
    // of the two people.
    EXPECT_EQ(lids + suitcases, game.rider().pasos2());
    EXPECT_EQ(game.recorded("mago") + game.recorded("maga"), suitcases);
  }
}

TEST(StationRun, ALongRunStaysBoundedAndItsSceneryCoversTheView) {
  StationGame game(kRun, {}, 3);
  // The checks run after each burst of seven frames, on the live scene, so a gap in the scenery is
  // reported near the frame where it opened.
  for (int frame = 0; frame < 4000; frame += 7) {
    ASSERT_FALSE(game.autoPlay(7));
    ASSERT_LT(game.world().all().count(), 520);
    ASSERT_NEAR(game.one("obj3_camara").y, 240, 30);
    for (const char* kind : {"obj3_piso", "obj3_columnacerca", "obj3_tapafondo", "obj3_fondo2"}) {
      ASSERT_TRUE(spanTheView(game.world(), kind)) << kind << " in frame " << frame;
    }
  }
  const RunCamera& camera = *game.world().first<RunCamera>();
  EXPECT_LT(camera.z, -900);
  EXPECT_GE(camera.z, -1000);
  ASSERT_TRUE(game.runUntilCoinScreen());
  EXPECT_GT(camera.z, -420);
}

TEST(StationRun, ARunWithNoTouchEndsOnTheCoinScreenAndCanBeRetried) {
  StationGame game(kRun, {{"Mejorrecord", 90}});
  ASSERT_TRUE(game.runUntilCoinScreen());
  EXPECT_EQ(game.recorded("Mejorrecord"), 90);
  EXPECT_EQ(game.count("obj3_gif"), 0);
  game.step(90);
  game.tap("obj3_botonmoneda2");
  EXPECT_FALSE(game.motion().murio());
}

TEST(StationRun, DeathSavesTheBestsOnTheBoardOnceAndTheCoinsArePaid) {
  StationGame game(kRun, {{"Mejorrecord", 7}, {"Mi_mision3", 23}, {"maga", 100}});
  game.autoPlay(1200);
  // The score so far must not reach the record during the ride; it is written at death.
  EXPECT_EQ(game.recorded("Mejorrecord"), 7);
  ASSERT_TRUE(game.runUntilDead());
  EXPECT_EQ(game.recorded("Mejorrecord"), game.rider().pasos2());
  // The gain over the old best is stored too: a run of 40 gives 33. The total for "maga" started
  // at 100, so taking 100 away leaves this run's own count, which "maga2" must hold.
  EXPECT_EQ(game.recorded("sumarecord"), game.rider().pasos2() - 7);
  EXPECT_EQ(game.recorded("maga2"), game.recorded("maga") - 100);
  EXPECT_GT(game.recorded("maga2"), 0);
  EXPECT_EQ(game.recorded("mago2"), 0);

  // Counting the writes after death shows that the save is not repeated on later frames.
  const int writes = game.game().storage().writes();
  game.step(100);
  EXPECT_EQ(game.game().storage().writes(), writes);
  EXPECT_TRUE(game.shows("7"));

  ASSERT_TRUE(game.runUntilCoinScreen());
  EXPECT_GT(game.rider().ganomonedas(), 0);
  EXPECT_EQ(game.coins(), 1500 + game.rider().ganomonedas());
}

TEST(StationRun, TheFloorThrowsADivingRiderUpTwiceAndThenKills) {
  StationGame game(kRun);
  game.clearPlatform();
  game.step(20);
  game.tap(kFinger);
  EXPECT_EQ(game.motion().impulsoy(), 20);
  for (const double lift : {-15, -8}) {
    ASSERT_TRUE(game.stepUntil([&] { return game.motion().onFloor(); }, 100));
    EXPECT_EQ(game.motion().impulsoy(), lift);
    // Five frames take the rider off the floor again, so the next wait finds a new contact and not
    // the same one.
    game.step(5);
  }
  ASSERT_TRUE(game.runUntilDead());
  EXPECT_EQ(game.heard("sound_j3_golpepiso"), 3);
}

TEST(StationRun, ASideHitTopplesTheCartAndTheNextFloorContactKillsEvenAfterALid) {
  StationGame game(kRun);
  game.clearPlatform();
  // Positive speed is downward. The woman is sent in once the rider is falling and low, so that
  // she strikes the cart from the side.
  ASSERT_TRUE(game.stepUntil([&] { return game.motion().impulsoy() > 0 && game.rider().y > 385; }, 100));
  sendWalker(game.world(), Person::woman, game.rider().x - 40);
  game.step(2);
  ASSERT_TRUE(game.motion().crashed());
  EXPECT_TRUE(game.one("obj3_carritotobin").skeleton().playing("callendose"));

  // A lid put on the rider still scores and throws him up, but it does not undo the crash: the
  // next floor contact kills without the two bounces a sound cart gets.
  game.world().spawn("obj3_carritotapa", game.rider().x, game.rider().y, 2);
  game.step(3);
  EXPECT_EQ(game.rider().pasos2(), 1);
  EXPECT_LT(game.motion().impulsoy(), 0);
  ASSERT_TRUE(game.stepUntil([&] { return game.motion().onFloor(); }, 100));
  EXPECT_TRUE(game.motion().murio());

  const double restingAt = game.one("obj3_mujer").x;
  game.step(30);
  EXPECT_EQ(game.one("obj3_mujer").x, restingAt);
  for (const char* sound : {"sound_j3_maletascaen", "sound_vozmonito", "sound_j3_tapa"}) {
    EXPECT_EQ(game.heard(sound), 1) << sound;
  }
}

TEST(StationRun, ATrainHoldsTogetherAndWhistlesOnce) {
  StationGame game(kRun);
  std::vector<double> before;
  for (const TrainPiece& piece : game.world().all<TrainPiece>()) before.push_back(piece.x);
  game.autoPlay(200);
  for (std::size_t at = 0; const TrainPiece& piece : game.world().all<TrainPiece>()) {
    // All pieces must have moved by exactly the same amount, 500 in 200 frames or 2.5 a frame.
    // They are matched by their order in the world, so that order has to stay stable.
    EXPECT_EQ(piece.x, before.at(at++) - 500) << piece.kindName();
  }
  EXPECT_EQ(before.size(), 22U);
  EXPECT_EQ(game.heard("sound_j3_trenpito"), 1);
}

}  // namespace
}  // namespace zorvi::station
