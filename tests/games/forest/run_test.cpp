/*
 * Plays the forest run frame by frame, with a scripted finger or with autoPlay, and checks speed,
 * traps, sounds, deaths and what a run leaves in the record. A test makes a ForestGame on a record
 * and seed, moves it on with step, stepUntil or autoPlay, then reads the runner, the world or the
 * stored keys. Where the path must be known, stopPatterns comes first, since a marker touched
 * later would lay more traps. The last test takes one game through shop, run, coin screen and
 * mission board, so its sums build on one another.
 */
#include <numeric>

#include "games/forest/patterns.h"
#include "games/forest/traps.h"
#include "games/forest_fixture.h"

namespace zorvi {
namespace {

using namespace forest;

constexpr const char* kRun = "roomj0_juego";
constexpr Vec2 kFinger{600, 120};

ForestSave withCloud(int cloud) { return {.record = {{"nube_seleccionada", double(cloud)}}}; }

int trapsPassed(ForestGame& game) {
  return std::accumulate(game.runner().passed.begin(), game.runner().passed.end(), 0);
}

TEST(ForestRunner, SpeedsUpWhileHeldAndSettlesToAWalk) {
  struct Case {
    int cloud, framesToTop;
    double top, walk;
  };
  // Each case steps two frames short of framesToTop and must still be slower than the top, then 20
  // frames on must have reached it. Without a cloud that is under 17.9 after 24 frames and 18
  // after 44.
  for (const auto& [cloud, framesToTop, top, walk] :
       {Case{-11, 26, 18, 3.5}, {1, 17, 20.3, 3.2}, {7, 10, 26, 0.8}}) {
    ForestGame game("roomj0_menu", withCloud(cloud));
    game.hand().down(kFinger);
    game.enter(kRun);
    game.stopPatterns();
    game.step(framesToTop - 2);
    EXPECT_LT(game.runner().velocidad, top - 0.1);
    game.step(20);
    EXPECT_NEAR(game.runner().velocidad, top, 1e-6);
    game.hand().up();
    game.step(60);
    EXPECT_NEAR(game.runner().velocidad, walk, 1e-6);
    EXPECT_EQ(game.runner().y, 370);
  }
}

TEST(ForestRun, ThePlayerPassesEveryPatternWithNoCloudAndWithTheLast) {
  for (const int cloud : {-11, 7}) {
    for (int pattern = 0; pattern < kPatternCount; ++pattern) {
      ForestGame game("roomj0_menu", withCloud(cloud));
      game.enter(kRun);
      game.stopPatterns();
      layPattern(game.game(), pattern, game.runner().x);
      // Counted before the run, so the figure doesn't depend on which traps are still in the world
      // at its end.
      const int traps = game.world().all<Trap>().count();
      while (game.runner().x < 2900)
        ASSERT_FALSE(game.autoPlay(30)) << "pattern " << pattern << ", cloud " << cloud;
      EXPECT_EQ(trapsPassed(game), traps) << pattern;
    }
  }
}

// The runner meets each kind of trap at a walk and at top speed, all through the trap's cycle.
TEST(ForestRun, AnyOneTrapCanBeSurvivedOnceItComesIntoSight) {
  for (const int pattern : {0, 3, 5, 11, 19, 21, 22, 28}) {
    for (const double speed : {3.5, 18.0}) {
      ForestGame game(kRun);
      game.stopPatterns();
      for (int age = 0; age < 156; age += 6) {
        layPattern(game.game(), pattern, game.runner().x + 5000);
        Trap& trap = *game.world().first<Trap>();
        for (Trap& other : game.world().all<Trap>()) {
          if (&other != &trap) other.destroy();
        }
        // Frame 0 and then age steps give each meeting a known point in the cycle. The trap is
        // moved only afterwards, so it starts 610 ahead whatever its age; the speed comes last
        // because the same steps could alter it.
        trap.setFrame(0);
        game.step(age);
        trap.x = game.runner().x + 610;
        game.runner().velocidad = speed;
        while (game.runner().x < trap.x + 450)
          ASSERT_FALSE(game.autoPlay(12)) << trap.kindName() << " at speed " << speed << ", age " << age;
        trap.destroy();
      }
    }
  }
}

TEST(ForestRun, EveryTrapOfEveryPatternStrikesThePathForAPartOfItsCycle) {
  ForestGame game(kRun);
  game.stopPatterns();
  game.step(20);
  const Rect body = game.runner().bounds();
  // The patterns lie on top of one another, which does no harm because strikes is keyed by each
  // trap's address.
  for (int pattern = 0; pattern < kPatternCount; ++pattern) layPattern(game.game(), pattern, 5000);
  std::map<const Trap*, int> strikes;
  constexpr int kFrames = 310;
  for (int frame = 0; frame < kFrames; ++frame) {
    game.step();
    for (const Trap& trap : game.world().all<Trap>()) {
      // The mallet is tried 300 to the right of its x, the others at theirs, over a strip 60 wide.
      const double x = trap.x + (trap.kind == TrapKind::mallet ? 300 : 0);
      // Adding false still makes an entry, so a trap that never strikes is found below with 0 and
      // fails.
      strikes[&trap] += trap.lethal() && trap.meets(Rect{x - 30, body.top, x + 30, body.bottom});
    }
  }
  // Whole-number division makes the bounds 25 and 103, so 26 to 102 of the 310 frames pass.
  for (const auto& [trap, frames] : strikes) {
    EXPECT_GT(frames, kFrames / 12) << trap->kindName();
    EXPECT_LT(frames, kFrames / 3) << trap->kindName();
  }
}

TEST(ForestRun, ThePlayerScoresAHundredOnMostSeeds) {
  int reached = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) reached += !ForestGame(kRun, {.seed = seed}).autoPlay(3000);
  EXPECT_GE(reached, 7);
}

TEST(ForestRun, NeverTouchingAndAlwaysHoldingBothSoonDie) {
  for (const bool holding : {false, true}) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      ForestGame game(kRun, {.seed = seed});
      game.hand().hold(holding, kFinger);
      EXPECT_TRUE(game.stepUntil([&] { return game.runner().murio; }, 2400)) << holding << " " << seed;
    }
  }
}

TEST(ForestRun, APatternAndTheNextMarkerComeOneFrameAfterAMarkerIsTouched) {
  ForestGame game(kRun);
  // stepUntil stops on the frame in which the marker has gone, before any trap is laid. The single
  // step after it must bring both the pattern and the next marker.
  ASSERT_TRUE(game.stepUntil([&] { return game.count("obj0_marcadordistancia") == 0; }, 300));
  EXPECT_TRUE(game.world().all<Trap>().empty());
  game.step();
  EXPECT_EQ(game.one("obj0_marcadordistancia").x, game.runner().x + 1500);
  EXPECT_GE(game.world().first<Trap>()->x, game.runner().x + 1000);
}

TEST(ForestRun, EachTreeOverAPondIsMirroredOnce) {
  ForestGame game(kRun);
  EXPECT_EQ(game.count("obj0_sombraagua2"), 4);
  game.world().spawn("obj0_agua", 600, 490, -4);
  EXPECT_EQ(game.count("obj0_sombraagua2"), 4);
}

TEST(ForestRun, TenMinutesLeaveTheWorldBounded) {
  ForestGame game(kRun, withCloud(7));
  int most = 0;
  for (int second = 0; second < 600; ++second) {
    ASSERT_FALSE(game.autoPlay(60)) << second;
    most = std::max(most, game.world().all().count());
    ASSERT_EQ(game.runner().y, 370);
  }
  EXPECT_LT(most, 450);
}

TEST(ForestRun, ItsEndAddsToTheTotalsAndKeepsTheGreaterBests) {
  // Keys ending in 2 hold the best of one run, the others the totals. Three passed under espatula
  // turn 10 into 13 and beat the best of 2; one under bola turns 4 into 5 but leaves the best at
  // 4.
  ForestGame game(kRun, {.record = {{"espatula", 10.0}, {"espatula2", 2.0}, {"bola", 4.0}, {"bola2", 4.0}}});
  game.stopPatterns();
  layPattern(game.game(), 14, game.runner().x);
  game.autoPlay(614);
  game.crash();
  game.step(4);
  EXPECT_EQ(game.count("obj0_muerte"), 48);
  EXPECT_EQ(game.runner().alpha, 0);
  ASSERT_TRUE(game.reachCoinScreen());
  EXPECT_EQ(game.heard("sound_muerte"), 1);
  for (const auto& [key, value] : {std::pair{"espatula", 13},
                                   {"espatula2", 3},
                                   {"bola", 5},
                                   {"bola2", 4},
                                   {"mazo", 0},
                                   {"Mejorrecord", 20}})
    EXPECT_EQ(game.stored(key), value) << key;
}

TEST(ForestTraps, EachSoundPeaksOnItsBlow) {
  struct Case {
    const char *kind, *sound;
    int framesToPeak;
    std::vector<double> blows;
  };
  // framesToPeak is the lead of a sound over its blow: 16 steps after the ball's sound starts, its
  // frame must be within 1.5 of 22, and 16 after the next one, of 68.
  for (const Case& trap :
       {Case{"obj0_bola_acero", "sound_j0_bola", 16, {22, 68}},
        Case{"obj0_espatula2", "sound_j0_espatula", 13, {27}}, Case{"obj0_mazo", "sound_j0_prensa", 0, {70}},
        Case{"obj0_prensa_metalica", "sound_j0_prensa", 0, {30}}}) {
    ForestGame game(kRun);
    game.stopPatterns();
    const Instance& overhead = game.world().spawn(trap.kind, 1000, -900, -7);
    for (int cycle = 0; cycle < 2; ++cycle) {
      for (const double blow : trap.blows) {
        ASSERT_TRUE(game.stepUntil([&] { return game.heard(trap.sound) > 0; }, 200)) << trap.kind;
        // Without this, heard would stay above 0 and the next wait would end at once on the old
        // sound.
        game.takeSounds();
        game.step(trap.framesToPeak);
        EXPECT_NEAR(overhead.frame(), blow, 1.5) << trap.kind;
      }
    }
  }
}

TEST(ForestTraps, SawsShareOneSoundAndFarTrapsAreSilent) {
  ForestGame game(kRun);
  for (const double x : {900, 1100}) game.world().spawn("obj0_cierra", x, 320, -6);
  game.world().spawn("obj0_prensa_metalica", 1600, 430, -7);
  game.step(50);
  EXPECT_EQ(game.heard("sound_j0_cierracircular"), 1);
  EXPECT_EQ(game.heard("sound_j0_prensa"), 0);
}

TEST(ForestTraps, ANearPressShakesTheCameraOnceForEachBlow) {
  for (const auto& [ahead, shakes] : {std::pair{650, 2}, {750, 0}}) {
    ForestGame game(kRun);
    game.stopPatterns();
    Instance& press = game.world().spawn("obj0_prensa_metalica", 0, 430, -7);
    int framesAway = 0;
    for (int frame = 0; frame < 240; ++frame) {
      press.x = game.runner().x + ahead;
      game.step();
      framesAway += std::abs(game.one("obj0_camara").y - 240) > 0.01;
    }
    // A shake keeps the camera off its rest at 240 for four frames, so two blows make 8.
    EXPECT_EQ(framesAway, 4 * shakes);
  }
}

TEST(ForestRun, FromTheGamesRoomACloudIsBoughtAMissionWonAndThePrizeTaken) {
  // One short of 30, which the run below makes up by passing at least one spatula before it ends.
  ForestSave save{.record = {{"espatula", 29.0}}};
  for (const char* key : {"Mi_mision0", "Mi_mision1", "Mi_mision2", "Mi_mision3"}) save.record[key] = 4.0;
  ForestGame game("room_juegos", save);
  game.press("object89");
  ASSERT_EQ(game.room(), "roomj0_menu");
  game.press("obj0_botonescoba");
  game.tap("obj0_botonmisionesgif2");
  game.tap("obj0_x2");
  game.tap("obj0_botonplay2");
  ASSERT_EQ(game.room(), kRun);

  while (game.runner().passed.at(int(TrapKind::spatula)) == 0) ASSERT_FALSE(game.autoPlay(30));
  game.hand().down(kFinger);
  ASSERT_TRUE(game.stepUntil([&] { return game.runner().murio; }, 5000));
  game.hand().up();
  ASSERT_TRUE(game.reachCoinScreen());
  const int earned = game.runner().gananciamonedas;
  EXPECT_GT(earned, 0);
  game.press("obj0_botonmoneda");
  game.step(400);
  // The cloud took 500 of the 1500. The run pays earned and the video three times that again,
  // hence 1000 + 4 * earned.
  EXPECT_EQ(game.coins(), 1000 + 4 * earned);

  game.tap("obj0_botonmoneda2");
  EXPECT_FALSE(game.runner().murio);
  EXPECT_TRUE(game.shows(std::to_string(int(game.stored("Mejorrecord")))));
  game.hand().down(kFinger);
  game.step(30);
  game.hand().up();
  // 18 is the top speed without a cloud, so anything over it shows that the bought one is in use.
  EXPECT_GT(game.runner().velocidad, 18);

  game.key(Key::back);
  game.press("obj0_botontarea");
  for (int slot = 0; slot < 4; ++slot) game.tap(game.nth("obj0_cargandogif", slot));
  game.tap("obj0_botonmisionesgif");
  EXPECT_EQ(game.coins(), 1000 + 4 * earned + 4 * 30 + 100);
}

}  // namespace
}  // namespace zorvi
