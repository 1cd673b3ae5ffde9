/*
 * Plays the bubble shooter with a simulated finger and checks the board, launcher and queue
 * against what was expected. A test lays rows or takes the seeded board, then aims, which holds
 * the finger until the guide shows, and releases, which waits until the flying ball is gone. The
 * guide is copied before the release, so its cell can be compared with where the ball came to
 * rest. The last two tests play on at length, with random aims and with the automatic player.
 */
#include <set>

#include "games/bubbles/bubble_game.h"

namespace zorvi::bubbles {
namespace {

using testing::ElementsAre;

// In even rows x 240 lies midway between columns 4 and 5, at 217 and 263, and in odd rows it is
// the centre of column 4. Tests therefore take the landing cell from the guide.
constexpr Vec2 kStraightUp{240, 300};

TEST(BubbleShot, NeedsFiveFramesOfAimingAboveTheLine) {
  struct Case {
    int frames;
    double liftedAtY;
    int shots;
  };
  for (const Case& test : {Case{4, 300, 0}, Case{5, 300, 1}, Case{20, 719, 1}, Case{20, 720, 0}}) {
    BubbleGame game;
    game.hand().down(kStraightUp);
    // The last frame is kept for the move, so the finger is down for exactly test.frames frames
    // and the final height is seen before it lifts.
    game.step(test.frames - 1);
    game.hand().move({240, test.liftedAtY});
    game.step();
    game.release();
    EXPECT_EQ(game.heard("sound_j7_tirarBola"), test.shots) << test.frames << " frames to " << test.liftedAtY;
  }
}

TEST(BubbleShot, FlatAimsAreLimitedAndBankOffTheWalls) {
  for (const auto& [finger, angle] : {std::pair{Vec2{478, 715}, 25}, {Vec2{2, 715}, 155}}) {
    BubbleGame game(Rows{"1111111111"});
    // A colour that differs from the row of 1s keeps the ball from popping, so it can be found at
    // the guide's cell.
    game.nextBall().setColour(0);
    const Guide guide = game.aim(finger);
    EXPECT_EQ(game.launcher().angle, angle);
    EXPECT_EQ(guide.points.size(), 5) << "three corners";
    game.release();
    // The full row lies at y 20, so the ball rests one row lower, at 20 + 40.
    EXPECT_EQ(guide.cell.y, 60);
    EXPECT_TRUE(game.ballAt(guide.cell));
    EXPECT_EQ(game.launcher().angle, 90);
  }
}

TEST(BubbleShot, TheQueueSwapsMovesUpAndIsFilledFromTheBoard) {
  BubbleGame game(Rows{"55"});
  int colour = 0;
  for (QueueBall& ball : game.world().all<QueueBall>()) ball.setColour(colour++);
  game.hand().down(game.one("obj7_b2").position());
  game.step(20);
  game.release();
  EXPECT_THAT(game.queue(), ElementsAre(1, 0, 2));
  EXPECT_EQ(game.heard("sound_j7_tirarBola"), 0) << "a long press on the swap ball must not aim";

  const Vec2 cell = game.aim(kStraightUp).cell;
  game.hand().up();
  game.step();
  // Eight frames of holding would be enough for a shot, as five are, so a single sound shows that
  // the flying ball blocks it.
  game.drag(kStraightUp, kStraightUp, 8);
  game.step(40);
  EXPECT_EQ(game.heard("sound_j7_tirarBola"), 1) << "no second shot while the first flies";
  EXPECT_THAT(game.queue(), ElementsAre(0, 2, 5));
  EXPECT_EQ(cell.y, 20) << "the ceiling stops it";
  ASSERT_TRUE(game.ballAt(cell));
  EXPECT_EQ(game.ballAt(cell)->colour(), 1);
}

TEST(BubbleShot, RowsThatComeWhileAimingAreSeenByTheGuide) {
  BubbleGame game(Rows{"00"});
  game.aim(kStraightUp);
  game.ballAt(cellAt(0, 0))->destruir = true;
  // Two balls were laid, so a count above two means that new rows have arrived.
  game.stepUntil([&] { return game.count("obj7_bola") > 2; }, 10);
  EXPECT_FALSE(game.launcher().guide()) << "aiming pauses for the pop";

  // A ball that drops makes no pause.
  game.lay({"0", ".....1"});
  game.step();
  ASSERT_TRUE(game.launcher().guide());
  // This is row 6, since 20 + 40 * 6 = 260. The two laid rows alone would stop a ball much higher,
  // so the guide must have seen the rows that came.
  EXPECT_EQ(game.launcher().guide()->cell.y, 260);
}

TEST(BubbleShot, InRandomPlayEveryShotTakesTheFreeCellThatWasShown) {
  BubbleGame game;
  Random fingers(7);
  int settled = 0, banked = 0;
  for (int shot = 0; shot < 700; ++shot) {
    if (game.control().Perder) game.enter("roomj7_juego");
    const Guide guide = game.aim({fingers.real(0, 480), fingers.real(300, 719)});
    ASSERT_FALSE(game.ballAt(guide.cell));
    ASSERT_TRUE((Rect{10, 20, 470, 700}.contains(guide.cell))) << guide.cell.x << ", " << guide.cell.y;
    // Each fifteenth shot is made the one that brings rows. They push the settled ball down by
    // three rows of 40, hence the 120 below.
    game.control().conteoClicks = shot % 15 == 14 ? 10 : 0;
    const bool rowsCome = game.control().conteoClicks > 0;
    // Read before the release, because the queue moves up once the ball is shot.
    const int colour = game.nextBall().colour();
    game.release();
    if (game.control().sonarRomper == 0) {
      const obj7_bola* ball = game.ballAt(guide.cell + Vec2{0, rowsCome ? 120.0 : 0.0});
      ASSERT_TRUE(ball && ball->colour() == colour && !ball->power()) << "shot " << shot;
      ++settled;
      banked += guide.points.size() > 2 ? 1 : 0;
    }
    game.step(12);
    std::set<std::pair<double, double>> cells;
    for (const obj7_bola& ball : game.world().all<obj7_bola>()) {
      ASSERT_TRUE(cells.emplace(ball.x, ball.y).second) << "two balls in a cell after shot " << shot;
    }
  }
  // These floors keep the test from passing on pops and straight shots alone, where the checks
  // above would prove little.
  EXPECT_GT(settled, 100);
  EXPECT_GT(banked, 20);
}

TEST(BubblePlayer, ReachesThreeThousandThroughEveryDifficulty) {
  std::set<std::pair<int, int>> difficulties;
  int reached = 0, banks = 0, swaps = 0;
  for (const int seed : {1, 2, 3, 4}) {
    BubbleGame game(seed);
    for (int frame = 0; frame < 12000 && game.control().maxClicks > 5 && !game.autoPlay(1); ++frame) {
      // Recorded after the frame has run, so the pair with maxClicks 5 gets in before the loop
      // condition ends the game.
      difficulties.emplace(game.control().maxClicks, game.launcher().cantBolasEtapas);
      if (game.launcher().guide() && game.launcher().guide()->points.size() > 2) ++banks;
    }
    reached += game.control().Puntos >= 3000 ? 1 : 0;
    swaps += game.heard("sound_click");
  }
  EXPECT_GE(reached, 2);
  EXPECT_GT(banks, 0);
  EXPECT_GT(swaps, 0);
  using P = std::pair<int, int>;
  // The set sorts its pairs, so this is ascending order and not the order of play.
  EXPECT_THAT(difficulties, ElementsAre(P{5, 7}, P{6, 7}, P{7, 4}, P{7, 5}, P{7, 6}, P{7, 7}, P{10, 3}));
}

}  // namespace
}  // namespace zorvi::bubbles
