/*
 * Checks the rules of arrow flight, scoring and special objects by staging small scenes in a
 * running game. The fixture opens stage 1; a test may reload a stage, lift its objects out of the
 * way, put one object on the line of a level shot, shoot and step the game on. The results are
 * then read from the arrow, the texts on screen, the sounds and the stored coins or stars.
 * Reloading between cases matters, because arrow() returns the first arrow in the world.
 */
#include <gmock/gmock.h>

#include "games/archery/archer.h"
#include "games/archery/arrow.h"
#include "games/archery/stage_objects.h"
#include "platform/canvas/painter.h"
#include "support/archery_game.h"

namespace zorvi::archery {
namespace {

using State = obj1_Flecha::State;

// A level, straight shot flies along this line.
constexpr double kBowHeight = 280;

class ArcheryPlay : public testing::Test {
 protected:
  ArcheryPlay() { game.play(1); }

  // Loads a stage and moves its objects out of every arrow's way.
  void playAside(int stage) {
    // Only y is changed, which is enough for stages 1, 3, 5 and 13, whose objects stand still. In
    // stage 32 the portal's partner moves along a path, so its test takes that path away before
    // placing it.
    game.play(stage);
    for (Instance& object : game.world().all("obj1_PadreObjetos")) object.y -= 3000;
  }
  Instance& put(std::string_view kind, double x, double y = kBowHeight) {
    return game.world().spawn(kind, x, y, 0);
  }
  void shootLevel() {
    game.world().first<obj1_arco>()->recto = true;
    game.shoot(0, 125);
  }
  // Hits the first target that is left, this far from its middle.
  void hitTarget(double off) {
    Instance& target = game.one("obj1_PadreObjetivos");
    // The target comes to the arrow, not the arrow to the target: with the flight line fixed at
    // 280, an offset of 35 puts the middle at 315.
    target.moveTo({500, kBowHeight + off});
    // One arrow is added for the one about to be shot, so a long list of hits can't run out of
    // arrows and lose the stage.
    ++game.control().flechas;
    shootLevel();
    game.step(40);
  }
  obj1_Flecha& arrow() { return *game.world().first<obj1_Flecha>(); }

  ArcheryGame game;
};

TEST_F(ArcheryPlay, ShortPullShootsNothingAndTheAimStaysInItsQuarter) {
  // A pull of 49 is too short: the release is heard, but no arrow leaves and the count stays at
  // 3/3.
  game.shoot(30, 49);
  EXPECT_EQ(game.count("obj1_Flecha"), 0);
  EXPECT_TRUE(game.shows("3/3"));
  EXPECT_EQ(game.heard("sound_j1_soltarFlecha"), 1);

  game.hand().down({400, 200}, 2);
  game.step();
  // The finger is dragged opposite to the wanted aim. Beyond the quarter the aim isn't simply the
  // nearer limit: 200 lies 110 degrees from 90 and 160 from 0, yet gives 0, as does 330; 135,
  // which points up and back, gives 90.
  for (const auto& [dragged, aimed] : {std::pair{45, 45}, {135, 90}, {200, 0}, {330, 0}}) {
    game.hand().move(Vec2{400, 200} - towards(dragged, 190), 2);
    game.step();
    EXPECT_NEAR(game.one("obj1_arco").angle, aimed, 1e-6);
    EXPECT_EQ(game.one("obj1_arco").frame(), 30);
  }
  game.hand().up(2);
  game.step();
  EXPECT_TRUE(game.shows("2/3"));
}

TEST_F(ArcheryPlay, PullSetsOnlyTheSpeedAcrossAndTheArcEndsStraightDown) {
  std::vector<Vec2> flown;
  // Doubling the pull must double the way across in ten steps and leave the fall unchanged. The
  // arrow turns two degrees a step meanwhile, whatever the pull.
  for (const double pull : {75, 150}) {
    playAside(1);
    game.shoot(60, pull);
    const Vec2 from = arrow().position();
    const double angle = arrow().angle;
    game.step(10);
    EXPECT_NEAR(arrow().angle, angle - 20, 1e-6);
    flown.push_back(arrow().position() - from);
  }
  EXPECT_NEAR(flown[1].x, 2 * flown[0].x, 1e-6);
  EXPECT_NEAR(flown[1].y, flown[0].y, 1e-6);
  // Turning from 60 degrees to straight down is 150 degrees, or about 75 steps. By now 90 have
  // passed, so an exact 270 shows that the turning stops there.
  game.step(80);
  EXPECT_EQ(arrow().angle, 270);
  game.step(200);
  EXPECT_EQ(game.count("obj1_Flecha"), 0);
}

TEST_F(ArcheryPlay, RingsGiveStarsAndCoins) {
  struct Case {
    int stage;
    std::vector<double> offs;
    int stars, coins;
  };
  // A case has one offset for each target of its stage: stage 13 takes five, as its two pink
  // apples needn't be hit. In stage 3 a centre hit and one 35 off end at two stars, so one good
  // hit doesn't make up for a poorer one.
  const std::vector<Case> cases{
      {1, {18}, 3, 1},   {1, {35}, 2, 0},    {1, {58}, 1, 0},     {3, {0, 35}, 2, 2},
      {5, {4, 4}, 3, 5}, {5, {9, -9}, 2, 3}, {5, {15, 15}, 1, 1}, {13, {0, 0, 0, 0, 0}, 3, 13}};
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << one.stage << ", off by " << one.offs[0]);
    const int before = game.coins();
    playAside(one.stage);
    for (const double off : one.offs) hitTarget(off);
    game.step(120);
    // The animations count from 0, so three stars show "animation2". Coins carry over from case to
    // case and are therefore compared with the sum before.
    EXPECT_EQ(game.one("obj1_ganar").skeleton().animation(), "animation" + std::to_string(one.stars - 1));
    EXPECT_EQ(game.coins() - before, one.coins);
  }
}

TEST_F(ArcheryPlay, CentreHitsInARowRaiseTheCheer) {
  const auto cheers = [&](const std::vector<double>& offs) {
    playAside(13);
    // Drops the sounds made so far, so that the list taken after the hits holds nothing from
    // loading.
    game.takeSounds();
    for (const double off : offs) hitTarget(off);
    std::vector<std::string_view> heard = game.takeSounds();
    std::erase_if(heard, [](std::string_view sound) {
      return sound == "sound_j1_estirando" || sound == "sound_j1_soltarFlecha" || sound == "sound_j1_choco";
    });
    return heard;
  };
  // The cheer climbs one step with each centre hit and stays at the fourth from then on.
  EXPECT_THAT(cheers({0, 0, 0, 0, 0}),
              testing::ElementsAre("sound_j1_incredible", "sound_j1_amaizing", "sound_j1_unstoppable",
                                   "sound_j1_legendary", "sound_j1_legendary"));
  // A hit 9 off ends the row, so the centre hit after it starts again at the first cheer.
  EXPECT_THAT(cheers({0, 9, 0, 15}), testing::ElementsAre("sound_j1_incredible", "sound_j1_verygood",
                                                          "sound_j1_incredible", "sound_j1_good"));
}

TEST_F(ArcheryPlay, PinkAppleSavesTheLastArrow) {
  // The shot uses up this one arrow and the apple gives two: 1 - 1 + 2 leaves 2/3, and no restart
  // button may appear in between.
  game.control().flechas = 1;
  put(kPinkApple, 600);
  shootLevel();
  EXPECT_TRUE(game.stepUntil([&] { return game.shows("+2"); }, 60));
  EXPECT_EQ(arrow().acto, State::dropping);
  game.step(200);
  EXPECT_TRUE(game.shows("2/3"));
  EXPECT_EQ(game.count("obj1_bt_restart"), 0);
}

TEST_F(ArcheryPlay, BlueAppleStraightensOneShot) {
  playAside(1);
  put(kBlueApple, 400);
  shootLevel();
  game.step(30);
  EXPECT_TRUE(game.shows("3/3"));
  for (const bool straight : {true, false}) {
    // The earlier arrow has to go, or arrow() would return it instead of the new one. The first
    // new shot keeps its 40 degrees for ten steps; the second turns as usual, so the effect is
    // used up.
    game.world().all("obj1_Flecha").destroy();
    game.shoot(40, 100);
    game.step(10);
    EXPECT_EQ(std::abs(arrow().angle - 40) < 1e-6, straight);
  }
}

TEST_F(ArcheryPlay, ArrowRidesAMovingTrunkAndFallsWithARottenOne) {
  Instance& trunk = put(kTrunk, 400);
  shootLevel();
  game.step(60);
  EXPECT_EQ(arrow().acto, State::resting);
  trunk.y -= 200;
  game.step();
  EXPECT_NEAR(arrow().y, kBowHeight - 200, 1e-6);

  for (const double top : {kBowHeight + 20, kBowHeight - 50}) {  // the upper half is hit, then the lower
    game.play(1);
    put(kBrokenTrunk, 400, top);
    shootLevel();
    game.step(35);
    EXPECT_LT(game.one(kBrokenTrunk).x, 400);
    EXPECT_GT(game.one("obj1_troncoQuebrado2").x, 400);
    game.step(60);
    EXPECT_EQ(game.world().all<TrunkHalf>().count(), 0);
    EXPECT_GT(arrow().y, 700);
  }
}

TEST_F(ArcheryPlay, BackOfABoardScoresNothing) {
  Instance& board = game.one(kPaintedBoard);
  board.moveTo({500, kBowHeight});
  board.angle = 180;
  // The plate on the back is an object of its own, so it is turned along with the board.
  game.one("obj1_objetivoAtras").angle = 180;
  shootLevel();
  game.step(30);
  EXPECT_EQ(arrow().acto, State::dropping);
  EXPECT_EQ(game.count(kPaintedBoard), 1);
}

TEST_F(ArcheryPlay, PortalPassesAnArrowOnceFromEitherEnd) {
  for (const auto& [in, out] : {std::pair{kPortal, kPortalPartner}, {kPortalPartner, kPortal}}) {
    playAside(32);
    // Path and motion both go, so that the partner stays where moveTo puts it.
    game.one(kPortalPartner).path.reset();
    dynamic_cast<Portal&>(game.one(kPortalPartner)).motion.reset();
    // The arrow enters 10 above the portal's middle and must leave 10 above the other's: 100 - 10
    // = 90. Still being at 90 beyond x 800 shows it wasn't sent back on the way out.
    game.one(in).moveTo({400, kBowHeight + 10});
    game.one(out).moveTo({700, 100});
    shootLevel();
    game.step(30);
    EXPECT_EQ(arrow().acto, State::flying);
    EXPECT_NEAR(arrow().y, 90, 1e-6);
    EXPECT_GT(arrow().x, 800);
  }
}

TEST_F(ArcheryPlay, LossIsFinal) {
  game.lose();
  game.shoot(45, 100);
  EXPECT_TRUE(game.shows("0/3"));
  game.one(kPaintedBoard).destroy();  // as a late arrow would
  game.step(300);
  EXPECT_EQ(game.count("obj1_ganar"), 0);
  EXPECT_EQ(game.count("obj1_bt_restart"), 1);
  EXPECT_EQ(game.storedStars(1), 0);
}

TEST_F(ArcheryPlay, LeavingFreesTheWater) {
  const int inPlay = game.game().painter().targetCount();
  game.key(Key::back);
  // The room change needs steps to happen; only then can the count of draw targets have fallen by
  // one.
  game.step(2);
  EXPECT_EQ(game.room(), "room_j1_menu");
  EXPECT_EQ(game.game().painter().targetCount(), inPlay - 1);
}

}  // namespace
}  // namespace zorvi::archery
