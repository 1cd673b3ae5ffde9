/*
 * Covers how a candy stage ends: by a win with stars and coins, by running out of moves, or by a
 * board without a move. The helpers bring a game to the edge of its end by setting points or moves
 * directly, so that one real tap decides it. After that awaitButtons must run before an end button
 * is tapped. Saved stars are read from the file on disk, and a parameterised test has the
 * automatic player win each stage.
 */
#include <map>

#include "candy_game.h"

namespace zorvi::candy {
namespace {

// A pair spends a move but scores nothing and leaves no special, so it cannot bring a win on
// points by accident.
const Picture kOnePair{"", "", "", "...rr"};

// Wins a stage that asks for points alone, with its last needed move.
void winAfter(CandyGame& game, int moves) {
  game.arrange({"", "", "", "...rrr"});
  // The group of three is worth 30 points, so the tap reaches the goal exactly, and the count set
  // below makes it move number `moves`.
  game.control().Puntos = game.control().stage().maxPuntos - 30;
  game.control().cantMovimientos = moves - 1;
  game.tap(4, 3);
  ASSERT_TRUE(game.drive.stepUntil([&] { return game.drive.count("obj6_ganar") == 1; }, 600));
}

// Lets the level-end buttons come and slide into place.
void awaitButtons(CandyGame& game) { game.drive.step(330); }

class CandyStageWin : public testing::TestWithParam<int> {};

TEST_P(CandyStageWin, TheAutomaticPlayerWinsByTapsAlone) {
  // Seed 1 wins the stages that are not listed.
  const std::map<int, int> seeds{{34, 2}, {50, 3}, {60, 2}};
  const int stage = GetParam();
  CandyGame game(stage, seeds.contains(stage) ? seeds.at(stage) : 1);
  ASSERT_TRUE(game.drive.autoPlay(30000));
  EXPECT_GE(game.savedStars(stage), 1);
  EXPECT_EQ(game.drive.count(kJelly), 0);
  EXPECT_EQ(game.control().cajasQuebradas, stageRow(stage).crearCajas);
}

// Range leaves out its end, hence the + 1 to take in the last stage.
INSTANTIATE_TEST_SUITE_P(All, CandyStageWin, testing::Range(1, kStageCount + 1),
                         testing::PrintToStringParamName());

TEST(CandyStage, StarsComeFromTheMovesLeft) {
  // Stage 1 allows 50 moves. With 11 left there are three stars, from 10 down to 4 two, and from 3
  // down to 0 one.
  for (const auto& [moves, stars] : {std::pair{39, 3}, {40, 2}, {46, 2}, {47, 1}, {50, 1}}) {
    SCOPED_TRACE(moves);
    CandyGame game(1);
    winAfter(game, moves);
    EXPECT_EQ(game.savedStars(1), stars);
    EXPECT_TRUE(game.drive.one("obj6_ganar").skeleton().playing("animation" + std::to_string(stars - 1)));
  }
}

TEST(CandyStage, PointsAloneDoNotWinWhileBlocksOrJellyAreLeft) {
  for (const int stage : {6, 21}) {
    CandyGame game(stage);
    // The pair keeps a move open, so the stage cannot end as lost either.
    game.arrange(kOnePair);
    game.control().Puntos = game.control().stage().maxPuntos;
    game.drive.step(10);
    EXPECT_FALSE(game.control().over()) << stage;
  }
}

TEST(CandyStage, AWinPaysItsCoinsOnceOffersTheVideoAndLeadsOn) {
  CandyGame game(1);
  const int before = game.drive.coins();
  game.control().cantMonedas = 7;
  winAfter(game, 10);
  // The win alone pays nothing yet; the coins arrive by the time the buttons are in place.
  EXPECT_EQ(game.drive.coins(), before);
  awaitButtons(game);
  EXPECT_EQ(game.drive.coins(), before + 7);

  game.drive.tap("obj6_bt_playVideo");
  game.drive.step(6 * kFramesPerSecond);
  // The video adds three times the seven coins, on top of those already paid.
  EXPECT_EQ(game.drive.coins(), before + 7 + 21);

  game.drive.tap("obj6_bt_continuar");
  // Comparing addresses shows that the stage is the very table row, not one with equal values.
  EXPECT_EQ(&game.control().stage(), &stageRow(2));
}

TEST(CandyStage, RunningOutOfMovesLosesPaysNothingAndCanBeRestarted) {
  CandyGame game(13);
  const int before = game.drive.coins();
  game.arrange(kOnePair);
  game.control().cantMonedas = 7;
  game.control().cantMovimientos = 39;
  game.tap(4, 3);
  EXPECT_EQ(game.drive.count("obj6_bt_restart"), 0) << "a busy board is not judged";
  game.arrange(kOnePair);
  game.tap(4, 3);
  awaitButtons(game);
  // All forty moves were spent by the first tap, so the second one must not push the counter to
  // 41.
  EXPECT_TRUE(game.drive.shows("40/40"));
  EXPECT_EQ(game.drive.count("obj6_bt_restart"), 1);
  EXPECT_EQ(game.drive.coins(), before);
  EXPECT_EQ(game.savedStars(13), 0);

  game.drive.tap("obj6_bt_restart");
  EXPECT_EQ(&game.control().stage(), &stageRow(13));
  EXPECT_TRUE(game.drive.shows("0/40"));
}

// Spends the last move on a pair that the layout has room for.
void loseByTheLastMove(CandyGame& game) {
  ASSERT_TRUE(game.settle());
  int column = -1, row = -1;
  game.forEachCell([&](int c, int r) {
    // Takes the first cell, row by row, that has a neighbour on its right; once column is set,
    // later cells are passed over.
    if (column < 0 && c + 1 < kColumns && game.control().board().cell(c + 1, r)) column = c, row = r;
  });
  std::vector<std::string> rows(row + 1);
  rows[row] = std::string(column, '.') + "rr";
  // The picture only views these strings, so rows must live until arrange returns. For column 3 of
  // row 0 it is "...rr".
  game.arrange(Picture(rows.begin(), rows.end()));
  game.control().cantMovimientos = game.control().stage().Movimientos - 1;
  game.tap(column, row);
  awaitButtons(game);
}

TEST(CandyStage, EveryLayoutLeavesTheCountersClearAndItsLossButtonsWithinReach) {
  for (int stage = 1; stage <= kLayoutCount; ++stage) {
    SCOPED_TRACE(stage);
    CandyGame game(stage);
    ASSERT_TRUE(game.settle());
    for (const Instance& cell : game.drive.world().all("obj6_cuadrado")) {
      EXPECT_LT(cell.shape().bounds().bottom, 760) << "the counters stand at y 780 and 814";
    }
    const std::string moves = std::to_string(game.control().stage().Movimientos);
    // The stage is lost twice, since each of the two loss buttons leaves the board when tapped.
    loseByTheLastMove(game);
    EXPECT_TRUE(game.drive.shows(std::string(moves).append("/").append(moves)));
    game.drive.tap("obj6_bt_restart");
    EXPECT_TRUE(game.drive.shows("0/" + moves));
    loseByTheLastMove(game);
    game.drive.tap("obj6_bt_home");
    EXPECT_EQ(game.drive.room(), "room_j6_menu");
  }
}

TEST(CandyStage, ABoardWithNothingToTapIsLost) {
  CandyGame game(1);
  game.arrange({"", "", "", "##..*"});
  game.drive.step(10);
  EXPECT_FALSE(game.control().over()) << "a lone special is still a move";

  // The lone red has no partner, and the chequer around it holds no group, so no tap is possible.
  game.arrange({"", "", "", "##..r"});
  awaitButtons(game);
  game.drive.tap("obj6_bt_home");
  ASSERT_EQ(game.drive.room(), "room_j6_menu");
  game.drive.step(120);
  game.drive.tap("obj6_botonJugar");
  EXPECT_TRUE(game.drive.shows("0/50"));
}

TEST(CandyStage, TheLastStageLeadsToTheMoreLevelsNotice) {
  CandyGame game(kStageCount);
  // winAfter supplies points alone, so the jelly and the blocks that this stage asks for are
  // settled by hand first.
  game.drive.world().all(kJelly).destroy();
  game.control().cajasQuebradas = stageRow(kStageCount).crearCajas;
  winAfter(game, 1);
  awaitButtons(game);
  game.drive.tap("obj6_bt_continuar");
  EXPECT_EQ(game.drive.room(), "room_j6_menu");
  EXPECT_EQ(game.drive.count("obj_cuadrado_texto"), 1);
  EXPECT_TRUE(game.drive.shows("61"));
  EXPECT_FALSE(game.drive.shows("of the same color")) << "the notice stands where the hint does";
  // Tapping the ticket takes the notice away and brings the hint back.
  game.drive.tap("obj_ticket");
  EXPECT_TRUE(game.drive.shows("of the same color"));
}

}  // namespace
}  // namespace zorvi::candy
