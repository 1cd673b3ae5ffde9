/*
 * Plays the stairs game frame by frame with simulated taps and checks scoring, the pet's walk,
 * coin payment and the saved best. Climb opens the play room with a fixed seed, and its tapStep()
 * waits until the active step is a chosen distance from rest before tapping. Score, coins and
 * death are read from the live world, while the best score is read back from the save folder.
 */
#include <gmock/gmock.h>

#include "games/stairs/run.h"
#include "support/saves.h"

namespace zorvi::stairs {
namespace {

using State = obj4_rejaclara::State;

constexpr std::string_view kRecordFile = "Mejorpuntuacion3.txt";
constexpr Vec2 kAnywhere{30, 800};
constexpr int kWallet = 1500;

// How far from its rest height a step is tapped.
struct Aim {
  double least, most;
};
// The verdict changes at 10 and 25, so the bands stop at 9.9 and 24.9 and leave gaps that belong
// to no aim.
constexpr Aim kPerfect{0, 9.9}, kGood{10, 24.9}, kMiss{25, 200};

class Climb : public SavedGame {
 public:
  explicit Climb(std::uint64_t seed = 1)
      : SavedGame("roomj4_juego", {}, [seed](DriveOptions& options) { options.game.seed = seed; }) {}

  obj4_creadorobjetos& run() { return *world().first<obj4_creadorobjetos>(); }
  Instance& pet() { return one("obj4_monitoprincipal"); }
  obj4_rejaclara* active() {
    return world().all<obj4_rejaclara>().find([](auto& step) { return step.state() == State::active; });
  }
  // Opens a Storage of its own on the save folder, so the result is what was saved and not what
  // the run holds in memory. A missing key gives -1, distinct from a saved best of 0.
  int savedBest() {
    Storage storage(folder().path());
    return int(storage.file(kRecordFile).map("records3", "ds_mapRecords3").number("record3", -1));
  }

  // Waits for the active step to be that far off, and taps.
  obj4_rejaclara& tapStep(Aim aim) {
    // Callers need an active step. The reference is taken before the tap because active() may
    // afterwards return another step or null.
    obj4_rejaclara& target = *active();
    const auto inReach = [&] {
      return std::abs(target.offset()) >= aim.least && std::abs(target.offset()) <= aim.most;
    };
    EXPECT_TRUE(stepUntil(inReach, 200));
    hand().tap(kAnywhere);
    step(2);
    return target;
  }
};

TEST(StairMenu, LeadsToTheRunAndHome) {
  SavedGame game("roomj4_menu");
  game.step(90);
  EXPECT_THAT(game.texts(), testing::Contains(testing::HasSubstr("the stairs fit")));
  EXPECT_DOUBLE_EQ(game.one("obj4_candelabro").x, game.one("obj4_fondomenu").x - 90);
  game.tap("obj4_botonplay");
  EXPECT_EQ(game.room(), "roomj4_juego");
  EXPECT_EQ(game.world().overlay(), (Size{480, 854}));
  game.key(Key::back);
  game.step(90);
  game.tap("obj4_botonhouse");
  EXPECT_EQ(game.room(), "room_juegos");
}

TEST(Stairs, PerfectFixesBuildAComboThatAGoodOneClears) {
  // Perfect fixes in a row add 1, 2, 3, 4 and then 5 points each: 1, 3, 6, 10, 15, 20. The good
  // one adds a single point and resets the row, so the next perfect adds 1 again, from 21 to 22.
  const struct {
    Aim aim;
    int score;
    double sag;
  } taps[] = {{kPerfect, 1, 0},  {kPerfect, 3, 0},  {kPerfect, 6, 0}, {kPerfect, 10, 0},
              {kPerfect, 15, 0}, {kPerfect, 20, 0}, {kGood, 21, 6},   {kPerfect, 22, 0}};
  Climb game;
  int number = 4;
  for (const auto& [aim, score, sag] : taps) {
    const obj4_rejaclara& fixed = game.tapStep(aim);
    EXPECT_EQ(fixed.miNumero, number++);
    EXPECT_EQ(fixed.offset(), sag);
    EXPECT_EQ(fixed.alpha, 1);
    EXPECT_TRUE(game.shows(std::to_string(score)));
    EXPECT_EQ(game.shows("+4"), score >= 15);
  }
  EXPECT_EQ(game.heard("sound_j3_tapa"), 8);
  game.step(100);
  EXPECT_NEAR(game.one("obj4_camara").y, game.active()->restHeight(), 0.1);
  EXPECT_EQ(game.count("obj4_bonus"), 0);
}

TEST(Stairs, TheBoundsOfAFixBelongToTheWorseVerdict) {
  const struct {
    double offset;
    State state;
    double restsAt;
  } cases[] = {{9.9, State::fixed, 0},   {10, State::fixed, 6},   {-10, State::fixed, 6},
               {-24.9, State::fixed, 6}, {25, State::missed, 25}, {-25, State::missed, -25}};
  for (const auto& [offset, state, restsAt] : cases) {
    Climb game;
    obj4_rejaclara& step = *game.active();
    // Setting y by hand gives exact offsets. On either side 10 is already good and 25 already a
    // miss; a good fix settles at +6 even from -10, while a missed step stays where it was.
    step.y = step.restHeight() + offset;
    game.tap(kAnywhere);
    EXPECT_EQ(step.state(), state) << offset;
    EXPECT_EQ(step.offset(), restsAt) << offset;
    EXPECT_EQ(game.run().murio, state == State::missed) << offset;
  }
}

// The steps beside a landing may sag or not in any mix, and the pet must come round all the same.
TEST(Stairs, ThePetWalksEveryFlightAndTurnsAtEveryLanding) {
  for (const std::string_view pattern : {"p", "g", "pg", "gp"}) {
    Climb game;
    for (int number = 4; number < 60; ++number) {
      // The letter is picked by number modulo the pattern's length, so "pg" makes even steps
      // perfect and "gp" odd ones.
      game.tapStep(pattern[number % pattern.size()] == 'p' ? kPerfect : kGood);
      // The pet trails three steps behind the fix: once step 4 is fixed it must reach step 1.
      const Instance& below =
          *game.world().all<obj4_rejaclara>().find([&](auto& step) { return step.miNumero == number - 3; });
      const auto standsOnIt = [&] {
        return std::abs(game.pet().x - below.x) < 15 && std::abs(game.pet().y - (below.y + 8)) < 3;
      };
      ASSERT_TRUE(game.stepUntil(standsOnIt, 300)) << pattern << " step " << number - 3;
    }
  }
}

TEST(Stairs, ThePlayerClimbsFarWithTheStepInViewAndFewInstances) {
  Climb game(3);
  int mostInstances = 0;
  while (game.active()->miNumero < 320) {
    ASSERT_FALSE(game.autoPlay(23));
    mostInstances = std::max(mostInstances, game.world().all().count());
    const obj4_rejaclara& step = *game.active();
    for (const Vec2 corner : {Vec2{-18, -15}, Vec2{18, 35}}) {
      ASSERT_TRUE((Rect{0, 100, 480, 854}.contains(game.world().onScreen(step, step.position() + corner))));
    }
  }
  EXPECT_LT(mostInstances, 600);
  EXPECT_GT(game.run().ganomonedas, 40);
}

TEST(Stairs, AFixOfTheLastBuiltStepCountsAndTheNextMovesOnceBuilt) {
  Climb game;
  int fixes = 0;
  // The loop is meant to end by running out of active steps. The limit of 200 keeps it finite, and
  // the assertion below tells the two endings apart.
  for (; game.active() && fixes < 200; ++fixes) game.tapStep(kPerfect);
  ASSERT_EQ(game.active(), nullptr);
  // Holds from four fixes up. With six it gives 10 + 5 * 2 = 20, as in the combo test.
  const int score = 1 + 2 + 3 + 4 + 5 * (fixes - 4);
  game.tap(kAnywhere);
  EXPECT_EQ(game.run().pasos4, score);
  ASSERT_TRUE(game.stepUntil([&] { return game.active() != nullptr; }, 2600));
  EXPECT_EQ(game.active()->miNumero, 4 + fixes);
  game.step(100);
  EXPECT_NEAR(game.one("obj4_camara").y, game.active()->restHeight(), 0.1);
  EXPECT_FALSE(game.run().murio);
}

TEST(Stairs, AMissPaysAndKeepsTheBestScoreThroughAWorseRun) {
  Climb game;
  EXPECT_EQ(game.savedBest(), 0);
  game.autoPlay(2000);
  const int coins = game.run().ganomonedas, score = game.run().pasos4;
  ASSERT_GT(coins, 0);
  game.tapStep(kMiss);
  EXPECT_EQ(game.count("obj4_fondomonedas"), 1);
  const int paid = game.coins() - kWallet;
  // The coins were read before the wait for the miss, during which the run may still earn one
  // more.
  EXPECT_THAT(paid, testing::AnyOf(coins, coins + 1));
  EXPECT_EQ(game.savedBest(), score);

  game.step(1200);
  game.tap(kAnywhere);
  EXPECT_EQ(game.run().pasos4, score);
  const int instances = game.world().all().count();
  game.step(1200);
  EXPECT_LE(game.world().all().count(), instances);

  // The bonus adds three times the run's coins to what was already paid: with 5 earned and paid,
  // 1500 + 5 + 15 = 1520.
  const int withBonus = kWallet + paid + 3 * game.run().ganomonedas;
  game.tap("obj4_botonmoneda");
  EXPECT_TRUE(game.stepUntil([&] { return game.coins() == withBonus; }, 400));

  game.tap("obj4_botonmoneda2");
  EXPECT_EQ(game.count("obj4_fondomonedas"), 0);
  EXPECT_TRUE(game.shows(std::to_string(score)));
  game.tapStep(kPerfect);
  game.tapStep(kMiss);
  EXPECT_EQ(game.savedBest(), score);
}

TEST(Stairs, AFallEndsTheRunAndLaterFixesAreNotSaved) {
  Climb game;
  game.autoPlay(2000);
  const int score = game.run().pasos4;
  ASSERT_TRUE(game.stepUntil([&] { return game.count("obj4_fondomonedas") == 1; }, 1500));
  ASSERT_GT(game.run().ganomonedas, 0);
  EXPECT_EQ(game.coins(), kWallet + game.run().ganomonedas);
  // A good fix is worth one point whatever the combo, so the live score grows by exactly one while
  // the saved best keeps its value from the fall.
  game.tapStep(kGood);
  EXPECT_EQ(game.run().pasos4, score + 1);
  EXPECT_EQ(game.savedBest(), score);
}

}  // namespace
}  // namespace zorvi::stairs
