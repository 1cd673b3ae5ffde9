/*
 * Checks which cells each special candy clears, alone, set off by another power or paired with a
 * second special. Most tests give expectReach a picture, a cell to tap and a rule for the cells
 * that should go; it compares the whole board with that rule and then checks score and moves.
 * Cases that a simple rule does not fit, such as coins, blocks and a vortex among mixed candies,
 * drive the game directly.
 */
#include <algorithm>

#include "candy_game.h"

namespace zorvi::candy {
namespace {

// The tallest layout without holes.
constexpr int kStage = 13;

int gone(const std::vector<std::string>& picture) {
  int count = 0;
  for (const std::string& row : picture) count += int(std::ranges::count(row, 'x'));
  return count;
}

// Expects that a tap clears exactly the cells for which `reaches` holds.
template <class Reach>
void expectReach(int stage, const Picture& board, int column, int row, int unscored, Reach reaches) {
  CandyGame game(stage);
  game.arrange(board);
  const std::vector<std::string> cleared = game.clearedBy(column, row);
  // Starting from the cleared picture keeps the blanks where the layout has no cell. The loop then
  // overwrites each real cell, so the comparison still covers the full board.
  std::vector<std::string> expected = cleared;
  // The rule gets offsets from the tapped cell, positive to the right and downwards.
  game.forEachCell([&](int c, int r) { expected[r][c] = reaches(c - column, r - row) ? 'x' : '.'; });
  EXPECT_EQ(cleared, expected);
  // Each cleared candy brings 60 points except the specials spent by the tap. A lone line across
  // nine cells gives 60 * (9 - 1) = 480.
  EXPECT_EQ(game.control().Puntos, 60 * (gone(expected) - unscored));
  EXPECT_EQ(game.control().cantMovimientos, 1);
}

template <class Reach>
void expectReach(const Picture& board, int column, int row, int unscored, Reach reaches) {
  expectReach(kStage, board, column, row, unscored, reaches);
}

Picture inRowFive(std::string_view row) { return {"", "", "", "", "", row}; }

TEST(CandyPowers, ALineClearsItsRowOrColumnFromEndToEnd) {
  expectReach(inRowFive("-"), 0, 5, 1, [](int, int down) { return down == 0; });
  expectReach({"...|"}, 3, 0, 1, [](int across, int) { return across == 0; });
  constexpr int kSplitBoard = 14;  // two towers three cells apart
  expectReach(kSplitBoard, inRowFive("-"), 0, 5, 1, [](int, int down) { return down == 0; });
}

TEST(CandyPowers, ABombClearsTwoCellsAround) {
  expectReach(inRowFive("....*"), 4, 5, 1,
              [](int across, int down) { return std::abs(across) <= 2 && std::abs(down) <= 2; });
}

TEST(CandyPowers, PowersSetOffTheSpecialsTheyReach) {
  // The second line is set off by the first and not by the tap, so it scores and just one candy is
  // unscored.
  expectReach(inRowFive("-....|"), 0, 5, 1, [](int across, int down) { return down == 0 || across == 5; });
}

TEST(CandyPowers, AVortexStrikesItsColourAloneAndSetsOffItsLines) {
  CandyGame game(kStage);
  game.arrange({"...r", "..c.#", "", "....@", "", "-", "", "@......r"});
  const std::vector<std::string> cleared = game.clearedBy(4, 3);
  EXPECT_EQ(cleared[0], "   x..   ");
  EXPECT_EQ(cleared[1], "  .....  ");
  EXPECT_EQ(cleared[5], "xxxxxxxxx");
  EXPECT_EQ(cleared[7], "x......x.");
  // The red in row 0, the tapped vortex, the nine of row 5 and the two reds of row 7 make 1 + 1 +
  // 9 + 2 = 13. The tapped vortex brings no points, which leaves 12 * 60.
  EXPECT_EQ(gone(cleared), 13);
  EXPECT_EQ(game.control().Puntos, 12 * 60);
}

TEST(CandyPowers, OnlyLinesAndBlastsBreakBlocksAndEveryRemovedCoinCounts) {
  CandyGame game(kStage);
  game.arrange({"", "", "", "#rr", "", "-.#..#"});
  // One coin is on a red that stays, one on the line itself and one on a block. The tap on the
  // line must collect the last two.
  for (obj6_dulce* piece : {game.candy(1, 3), game.candy(0, 5), game.candy(2, 5)}) piece->miMoneda = true;
  game.tap(0, 5);
  ASSERT_TRUE(game.settle());
  EXPECT_TRUE(game.drive.shows("2/15"));
  EXPECT_EQ(game.control().cantMonedas, 2);

  game.arrange({"", "", "", "#rr"});
  game.candy(1, 3)->miMoneda = true;
  // The pair goes right beside the block at (0, 3), which must hold: the block counter stays at 2
  // while the coin raises the total to 3.
  game.tap(1, 3);
  EXPECT_TRUE(game.drive.shows("2/15"));
  EXPECT_EQ(game.control().cantMonedas, 3);
}

TEST(CandyPairs, TwoLinesMakeACross) {
  expectReach(inRowFive("....--"), 4, 5, 2, [](int across, int down) { return across == 0 || down == 0; });
}

TEST(CandyPairs, LineAndBombMakeAWideCross) {
  expectReach(inRowFive("....|*"), 4, 5, 2,
              [](int across, int down) { return std::abs(across) <= 1 || std::abs(down) <= 1; });
}

TEST(CandyPairs, TwoBombsClearThreeCellsAround) {
  expectReach(inRowFive("....**"), 4, 5, 2, [](int across, int down) {
    // The product is 9 only at the four corners, where both offsets are 3, so the square of seven
    // loses just those.
    return std::abs(across) <= 3 && std::abs(down) <= 3 && std::abs(across * down) < 9;
  });
}

TEST(CandyPairs, TwoVorticesClearTheWholeBoardFromItsCorner) {
  expectReach({"...@@"}, 3, 0, 2, [](int, int) { return true; });
}

TEST(CandyPairs, VortexAndBombTurnTheColourIntoBombs) {
  expectReach({"...@*", "", "", "", "", "", "", "....r"}, 3, 0, 2, [](int across, int down) {
    // Row 0 begins at the tapped column 3, so the first part covers only the pair. The second is
    // the blast of the red at (4, 7), one column right and seven rows down, which has become a
    // bomb.
    return (down == 0 && across <= 1) || (std::abs(across - 1) <= 2 && std::abs(down - 7) <= 2);
  });
}

TEST(CandyPairs, VortexAndLineTurnTheColourIntoLines) {
  CandyGame game(kStage);
  game.arrange({"...@-", "", "", "r", "", "", "", "........r"});
  game.tap(3, 0);
  for (const obj6_dulce* turned : {game.candy(0, 3), game.candy(8, 7)}) {
    EXPECT_TRUE(turned->miPoder == Power::horizontal || turned->miPoder == Power::vertical);
  }
  ASSERT_TRUE(game.drive.stepUntil([&] { return game.drive.count("obj6_PoderLineal") == 2; }, 60));
  // The pair and the two turned candies are gone from the 83, and no new ones have dropped in yet.
  EXPECT_EQ(game.drive.count("obj6_dulce"), 83 - 4) << "the board holds still while powers are at work";
}

}  // namespace
}  // namespace zorvi::candy
