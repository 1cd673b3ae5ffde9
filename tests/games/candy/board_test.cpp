/*
 * Checks how the candy board fills, groups, scores and feeds itself, and how the witch reacts.
 * Most tests draw a known picture with arrange, which first waits for the board to settle, then
 * tap a cell and read the score, the counters or the candies. Handles follow a particular candy
 * through falls and tell whether it still exists. Since a tap runs just the frame of the press, a
 * test must settle the board itself when it wants the refill.
 */
#include "candy_game.h"
#include "games/candy/scenery.h"

namespace zorvi::candy {
namespace {

TEST(CandyBoard, EveryLayoutFillsCompletelyAndSettles) {
  int cells = 0, spawners = 0;
  for (int stage = 1; stage <= kLayoutCount; ++stage) {
    SCOPED_TRACE(stage);
    CandyGame game(stage);
    ASSERT_TRUE(game.settle());
    game.forEachCell([&](int column, int row) {
      ASSERT_NE(game.candy(column, row), nullptr);
      EXPECT_LE(distance(game.candy(column, row)->position(), game.cell(column, row).position()), 2.001);
    });
    // The loop shows that no cell is empty; equal counts add that no surplus candy is left
    // anywhere.
    EXPECT_EQ(game.drive.count("obj6_dulce"), game.drive.count("obj6_cuadrado"));
    cells += game.drive.count("obj6_cuadrado");
    spawners += game.drive.count("obj6_cuadradoCreador");
  }
  EXPECT_EQ(spawners, 109);
  EXPECT_EQ(cells - spawners, 1280);
}

TEST(CandyBoard, ALayoutNumberOutsideTheTwentyBuildsNothing) {
  CandyGame game(1);
  const int cells = game.drive.count("obj6_cuadrado");
  // These are the numbers just outside both ends of the valid range, 1 to kLayoutCount.
  for (const int layout : {0, kLayoutCount + 1}) Board(game.control()).create_j6(layout);
  EXPECT_EQ(game.drive.count("obj6_cuadrado"), cells);
}

TEST(CandyBoard, AColumnHeadIsFedFromItsUpperRight) {
  CandyGame game(9);
  game.arrange({"", "", "", "", "", "", "", "....r....", "....r...."});
  const Handle<obj6_dulce> left = game.candy(3, 6), right = game.candy(5, 6);
  game.tap(4, 7);
  ASSERT_TRUE(game.settle());
  // Tapping the pair empties rows 7 and 8 of column 4. The candy from (5, 6) goes in first and
  // drops to the bottom, while its counterpart on the left stays where it was.
  EXPECT_EQ(game.candy(4, 8), right.get());
  EXPECT_EQ(game.candy(3, 6), left.get());
}

TEST(CandyBoard, GroupsScoreAndLeaveSpecialsByTheirSize) {
  struct Case {
    Picture rows;  // from row 3 down; the tap is on column 4 of row 3
    int size, points;
    Hint hint;
  };
  // The shapes also test what joins a group: in the size 3 case the fourth red touches only by a
  // corner, and in the size 5 case a block cuts off the last red.
  const std::vector<Case> cases{
      {{"....rr"}, 2, 0, Hint::none},
      {{"...rrr", "......r"}, 3, 30, Hint::none},
      {{"...rrr", "...r"}, 4, 60, Hint::none},
      {{"..rrrrr#r"}, 5, 120, Hint::line},
      {{"...rrr", "...rrr"}, 6, 120, Hint::line},
      {{".rrrrrrr"}, 7, 240, Hint::bomb},
      {{"rrrrrrrr"}, 8, 240, Hint::bomb},
      {{"rrrrrrrrr"}, 9, 540, Hint::vortex},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.size);
    CandyGame game(1);
    Picture picture(3);
    picture.insert(picture.end(), one.rows.begin(), one.rows.end());
    game.arrange(picture);
    // One frame lets the board work out the hint for the new picture before it is read.
    game.drive.step();
    const Handle<obj6_dulce> tapped = game.candy(4, 3);
    EXPECT_EQ(tapped->Dibujar, one.hint);

    game.tap(4, 3);
    EXPECT_EQ(game.control().Puntos, one.points);
    EXPECT_EQ(game.control().cantMovimientos, 1);
    // Counted before any refill. Stage 1 holds 50 candies, so a group of five leaves 50 - 5 + 1 =
    // 46, the one being the special.
    EXPECT_EQ(game.drive.count("obj6_dulce"), 50 - one.size + (one.hint != Hint::none));
    // The handle was taken before the tap, so it shows that the tapped candy itself turns into the
    // special.
    ASSERT_EQ(bool(tapped), one.hint != Hint::none);
    if (!tapped) continue;
    EXPECT_TRUE(tapped->isSpecial());
    EXPECT_EQ(tapped->miPoder == Power::bomba, one.hint == Hint::bomb);
    EXPECT_EQ(tapped->miPoder == Power::vortice, one.hint == Hint::vortex);
  }
}

TEST(CandyBoard, TapsOnBlocksLoneCandiesAndABusyBoardCostNothing) {
  CandyGame game(1);
  game.arrange({"", "", "", "##..rr.cc"});
  game.tap(0, 3);
  game.tap(3, 3);
  EXPECT_EQ(game.control().cantMovimientos, 0);
  game.tap(4, 3);
  // The light blue pair is a valid group, but the board is still busy with the red one, so the
  // count stays at one.
  game.tap(8, 3);
  ASSERT_TRUE(game.settle());
  EXPECT_EQ(game.control().cantMovimientos, 1);
}

TEST(CandyBoard, JellyGoesWithItsCandyAndUnderPowersButNotUnderATappedVortex) {
  CandyGame game(21);
  game.arrange({"", "..rr..@", "", "", "", "", "", "..-"});
  EXPECT_TRUE(game.drive.shows("18/18"));
  // No yellow candy is in the picture, so the vortex finds nothing to strike and the jelly count
  // can change only through its own cell.
  game.candy(6, 1)->miPoderColor = ColourKey::amarillo;
  game.tap(6, 1);
  game.arrange({"", "..rr", "", "", "", "", "", "..-"});
  EXPECT_EQ(game.drive.count(kJelly), 18);
  game.tap(2, 1);
  ASSERT_TRUE(game.settle());
  EXPECT_EQ(game.drive.count(kJelly), 16);
  game.tap(2, 7);
  ASSERT_TRUE(game.settle());
  // The label shows the jelly that is left: the pair took it from 18 to 16, and the line takes
  // five more.
  EXPECT_TRUE(game.drive.shows("11/18"));
}

TEST(CandyBoard, ACellInAJellyRowAndAJellyColumnCountsTwice) {
  CandyGame game(29);
  // The sum is 82, with nothing taken off for cells where a jelly row and a jelly column cross.
  EXPECT_EQ(game.drive.count(kJelly), (18 + 24) + (28 + 12));
}

TEST(CandyWitch, ThrowsOnceForNewSpecialsAndLaughsAtAFiredOne) {
  CandyGame game(1);
  game.arrange({"...rrr", "...rr", "", "-"});
  const Skeleton& witch = game.drive.one("obj6_bruja").skeleton();
  game.tap(4, 0);
  EXPECT_TRUE(witch.playing("colocandopolvo"));
  ASSERT_TRUE(game.drive.stepUntil([&] { return witch.playing("parado2"); }, 120));
  EXPECT_EQ(game.drive.heard("sound_j6_humo"), 1);

  ASSERT_TRUE(game.settle());
  game.tap(0, 3);
  EXPECT_TRUE(witch.playing("riendo"));
  ASSERT_TRUE(game.drive.stepUntil([&] { return witch.playing("parado2"); }, 120));
  EXPECT_EQ(game.drive.heard("sound_risa_bruja"), 1);
}

TEST(CandyWitch, ABombCutsHerLaughShortAndALineDoesNot) {
  // With three reds in the first row, the second row makes a group of five, which leaves a line,
  // or of seven, which leaves a bomb.
  for (const auto& [secondRow, animation] : {std::pair{"...rr", "riendo"}, {"..rrrr", "colocandopolvo"}}) {
    CandyGame game(1);
    game.arrange({"...rrr", secondRow});
    obj6_bruja& witch = *game.drive.world().first<obj6_bruja>();
    witch.laugh();
    game.tap(4, 0);
    EXPECT_EQ(witch.skeleton().animation(), animation);
  }
}

}  // namespace
}  // namespace zorvi::candy
