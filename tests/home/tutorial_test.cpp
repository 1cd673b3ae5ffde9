/*
 * Plays the tutorial by touching where its hand points, from the gift box through naming, feeding
 * and the bath back to the bedroom. unwrapAndName covers the part up to the kitchen, and each test
 * goes its own way from there. The hand moves as steps are completed, so its position is read
 * afresh before each touch. A failed ASSERT leaves only the helper itself, which is why the tests
 * call it through ASSERT_NO_FATAL_FAILURE.
 */
#include "gestures.h"
#include "home/rooms/hand.h"

namespace zorvi {
namespace {

Vec2 handPoint(Driver& game) { return game.screenPoint(game.one("objI_mano")); }

// Steps the game until the room is open and gives up after 3000 steps, so a tutorial that hangs
// fails instead of running forever.
bool reaches(Driver& game, std::string_view room) {
  return game.stepUntil([&] { return game.room() == room; }, 3000);
}

// From the intro to the kitchen.
void unwrapAndName(Driver& game) {
  ASSERT_TRUE(reaches(game, "room_dormitorio"));
  game.tap({240, 560});  // too early to count
  // The hand waits off the left edge, so a positive x tells that it has come in.
  ASSERT_TRUE(game.stepUntil([&] { return handPoint(game).x > 0; }, 300));
  EXPECT_EQ(game.heard("sound_cajaCaer"), 1);
  for (int taps = 0; taps < 3; ++taps) {
    EXPECT_LT(petOf(game).x, 0);
    game.tap(handPoint(game));
    game.tap(handPoint(game));  // a tap during the shake does not count either
    // Lets the shake end, or the first tap of the next round would not count. Six taps thus make
    // three shakes.
    game.step(40);
  }
  EXPECT_EQ(game.heard("sound_vibra"), 3);
  for (int message = 0; message < 3; ++message) {
    ASSERT_TRUE(game.stepUntil([&] { return game.count("obj_ticket") == 1; }, 200));
    game.tap("obj_ticket");
    // The second message leads to the question for the name, which must be answered before the
    // third can come.
    if (message == 1) game.answer("Momo");
  }
  EXPECT_GT(petOf(game).x, 0);
  EXPECT_EQ(petOf(game).xscale, 0.8);
  game.tap(handPoint(game));
  ASSERT_EQ(game.room(), "room_cocina");
}

TEST(Tutorial, FollowingTheHandFinishesItForGood) {
  const TempFolder saves;
  {
    // The inner block ends this game before the files are read and a second one is started on
    // them.
    Driver game(optionsFor(saves));
    ASSERT_NO_FATAL_FAILURE(unwrapAndName(game));
    for (int feedings = 0; feedings < 3; ++feedings) {
      carryToMouth(game, handPoint(game));
      // Lifting before the wait falls into the chewing, which makes the lift count as a feeding.
      lift(game);
      waitForAppetite(game);
    }
    game.tap(handPoint(game));
    ASSERT_EQ(game.room(), "room_banho");

    game.tap(handPoint(game));
    EXPECT_TRUE(game.game().audio().isPlaying("soundB_agua"));
    rub(game, handPoint(game), 130);
    EXPECT_FALSE(game.game().audio().isPlaying("soundB_agua"));
    game.tap(handPoint(game));
    ASSERT_EQ(game.room(), "room_dormitorio");

    game.tap(handPoint(game));
    EXPECT_EQ(game.count("objI_mano"), 0);
  }
  EXPECT_EQ(savedMap(saves, SaveMap::save).text("nombre"), "Momo");
  EXPECT_EQ(savedCoins(saves), 1520);
  EXPECT_NEAR(savedNeed(saves, Need::hambre), 0.75, 1e-9);
  EXPECT_EQ(savedNeed(saves, Need::limpieza), 1);

  Driver again(optionsFor(saves));
  ASSERT_TRUE(reaches(again, "room_dormitorio"));
  EXPECT_EQ(again.count("objI_mano") + again.count("objI_caja"), 0);
}

// Here the lift comes after the chewing, so no lift counts. The hand moves on because three meals
// use up all the food.
TEST(Tutorial, AFingerThatLiftsOnlyAfterEachMealStillGetsToTheBath) {
  const TempFolder saves;
  Driver game(optionsFor(saves));
  ASSERT_NO_FATAL_FAILURE(unwrapAndName(game));
  for (int feedings = 0; feedings < 3; ++feedings) {
    carryToMouth(game, handPoint(game));
    waitForAppetite(game);
    lift(game);
  }
  game.tap(handPoint(game));
  EXPECT_EQ(game.room(), "room_banho");
}

// With food left on the plate, only lifts while the pet chews move the hand on: two meals and a tap.
TEST(Tutorial, EveryLiftWhileThePetChewsCountsAsAFeeding) {
  const TempFolder saves;
  Driver game(optionsFor(saves));
  ASSERT_NO_FATAL_FAILURE(unwrapAndName(game));
  const auto pointsAtPlate = [&] { return game.world().first<objI_mano>()->showsDrag(); };
  const Vec2 plate = game.one("objI_mano").position();

  carryToMouth(game, handPoint(game));
  // While food is carried the hand follows the finger, and the lift sends it back to the plate.
  EXPECT_GT(distance(game.one("objI_mano").position(), plate), 100);  // it came along
  lift(game);
  EXPECT_EQ(game.one("objI_mano").position(), plate);
  waitForAppetite(game);
  game.tap(handPoint(game));  // the pet is not eating
  carryToMouth(game, handPoint(game));
  lift(game);
  EXPECT_TRUE(pointsAtPlate());

  // The third touch that counts, after the two lifts; the tap made before the second meal did not.
  // It moves the hand away from the plate but does not yet leave the kitchen.
  game.tap(handPoint(game));
  ASSERT_EQ(game.room(), "room_cocina");
  EXPECT_FALSE(pointsAtPlate());
  EXPECT_EQ(game.one("objI_mano").position(), (Vec2{430, 350}));
  // Two meals were eaten, so one portion of the first three is left.
  EXPECT_EQ(savedMap(saves, SaveMap::refri).number("sprite169"), 1);
}

TEST(Tutorial, OnlyWhatLiesUnderTheHandCanBePressed) {
  const TempFolder saves;
  Driver game(optionsFor(saves));
  ASSERT_NO_FATAL_FAILURE(unwrapAndName(game));
  for (const char* control : {"obj_flecha", "obj_botonTienda", "objConfig_boton"}) {
    game.tap(handPoint(game));
    game.tap(control);
    EXPECT_EQ(game.room(), "room_cocina") << control;
    // The room alone would not show a settings panel opened over the kitchen.
    EXPECT_EQ(game.count("objConfig_fondo"), 0);
  }
}

// In the kitchen the back key brings the box again and PreguntarComentario stays 0; in the
// bathroom no box returns and 1 is stored.
TEST(Tutorial, TheBackKeyReplaysItBeforeTheBathAndEndsItAfter) {
  const TempFolder saves;
  Driver game(optionsFor(saves));
  ASSERT_NO_FATAL_FAILURE(unwrapAndName(game));
  game.key(Key::back);
  EXPECT_EQ(game.count("objI_caja"), 1);
  EXPECT_EQ(savedNumber(saves, "config.dat", "configs", "PreguntarComentario"), 0);

  game.enter("room_banho");
  game.key(Key::back);
  EXPECT_EQ(game.count("objI_caja"), 0);
  EXPECT_EQ(savedNumber(saves, "config.dat", "configs", "PreguntarComentario"), 1);
}

}  // namespace
}  // namespace zorvi
