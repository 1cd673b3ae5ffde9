/*
 * Checks the bubble game's board, its ending and its menu. The board tests lay out rows of digits,
 * where a digit is a colour, a dot a gap and P a power ball, then shoot and count the balls and
 * the points. The ending tests bring on a loss with a chain of balls that reaches too far down,
 * and then look at the coins, the record and the texts shown.
 */
#include "games/bubbles/bubble_game.h"

namespace zorvi::bubbles {
namespace {

// A shot of colour 0 that goes almost straight up settles under the sixth ball of a long row, on its left.
constexpr Vec2 kUp{244, 20};

// A chain down the left wall, of which the last ball hangs in the given row.
Rows withChain(Rows rows, int lastRow) {
  // Missing rows are filled with a dot, never an empty string, because the next line writes to the
  // first character. Rows beyond lastRow are cut off, and whatever stood in the first column is
  // replaced.
  rows.resize(lastRow + 1, ".");
  for (std::string& row : rows) row[0] = '3';
  return rows;
}

void lose(BubbleGame& game, int score) {
  // The score has to be in place before the steps in which the loss is noticed. Row 17 is one too
  // deep: a chain down to row 16 is still in play.
  game.control().Puntos = score;
  game.lay(withChain({}, 17));
  game.step(2);
}

TEST(BubbleBoard, PopsAndDropsScoreInBatches) {
  struct Case {
    const char* what;
    Rows rows;
    std::vector<int> batches;
    int left, blasts = 0;
  };
  // A batch of n balls scores 3 * n * n. In the cluster the shot and three of its colour pop for
  // 48, then the row of three below drops for 27 and the last two for 12. Two power balls take
  // five balls in one batch of 75. The two 3s at the left stay in all cases.
  const std::vector<Case> cases{
      {"other colours only", {"33..11"}, {}, 5},
      {"a single ball", {"33..10"}, {12}, 3},
      {"a group, backwards through the order of updates", {"33000011.0"}, {75}, 5},
      {"a cluster drops row by row", {"33...000..", "......112", ".......22"}, {48, 27, 12}, 2},
      {"a run holds by its far end", {"33...00..1", "......122"}, {27}, 6},
      {"a pop does not set off a power ball", {"33...00P1"}, {27}, 4},
      {"power balls set each other off", {"33.21PP12"}, {75}, 4, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    BubbleGame game(test.rows);
    game.shoot(0, kUp);
    EXPECT_EQ(game.batches(), test.batches);
    EXPECT_EQ(game.count("obj7_bola"), test.left);
    EXPECT_EQ(game.heard("sound_j7_poder"), test.blasts);
    // One sound for the shot, however many batches follow: the cluster has three.
    EXPECT_EQ(game.heard("sound_j7_romperBola"), test.batches.empty() ? 0 : 1);
    game.step(100);
    EXPECT_EQ(game.count("obj7_particula") + game.count("obj7_efecto") + game.count("obj7_caer"), 0);
  }
}

TEST(BubbleBoard, TheTenthShotBringsThreeRowsAtTheDifficultyOfTheScore) {
  BubbleGame game;
  EXPECT_EQ(game.count("obj7_bola"), 48);
  game.lay({"3333333333"});
  game.control().Puntos = 1499;
  for (int shot = 0; shot < 10; ++shot) {
    EXPECT_EQ(game.count("obj7_bola"), 10 + shot);
    EXPECT_EQ(game.launcher().cantBolasEtapas, 3);
    game.shoot(shot % 3 + 4, {40.0 + 200 * (shot % 3), 60});
    // The shots have colours 4 to 6 and are turned into 3 once they have landed, so no later shot
    // finds its own colour and the count grows by one each time.
    for (obj7_bola& ball : game.world().all<obj7_bola>()) ball.setColour(3);
  }
  // Ten balls laid and ten shot, plus new rows of 9, 10 and 9.
  EXPECT_EQ(game.count("obj7_bola"), 20 + 9 + 10 + 9);
  // Rows lie 40 apart, so three new ones push the old top row from 20 to 140. Rows of nine start
  // 23 further right, at 56 instead of 33.
  EXPECT_TRUE(game.ballAt({56, 20}) && game.ballAt({33, 60}) && game.ballAt({33, 140}));
  EXPECT_EQ(game.one("obj7_bolaInv").x, -59) << "the anchors keep in step with the top row";
  EXPECT_EQ(game.control().maxClicks, 7);
  EXPECT_EQ(game.launcher().cantBolasEtapas, 5);
}

TEST(BubbleBoard, AnEmptiedBoardIsFilledWithSixRows) {
  BubbleGame game(Rows{"3....0"});
  game.shoot(0, kUp);
  game.step(2);
  // A single ball left over already counts as emptied: the 3 stays, and three rows of ten and
  // three of nine make the 57.
  EXPECT_EQ(game.count("obj7_bola"), 1 + 57);
}

TEST(BubbleEnd, ALossPaysTheCoinBallsAndLeadsToANewGame) {
  BubbleGame game(withChain({"33...00", "......1"}, 16));
  EXPECT_EQ(game.record(), 0);
  // Of the three coin balls, the one at the top of the chain stays on the board and so pays
  // nothing.
  for (const Vec2 cell : {cellAt(0, 0), cellAt(0, 5), cellAt(1, 6)}) game.ballAt(cell)->miMoneda = true;
  game.shoot(0, kUp);
  game.step(10);
  EXPECT_FALSE(game.control().Perder);
  // This ball settles under the chain's end in row 16 and so hangs one row too deep. The score is
  // 27 for three popped and 3 for one dropped, the 30 of the record.
  game.shoot(1, {60, 690});
  game.step(2);
  ASSERT_TRUE(game.control().Perder);
  EXPECT_EQ(game.coins(), 1502) << "one popped and one dropped";
  EXPECT_EQ(game.record(), 30);
  EXPECT_TRUE(game.shows("New high score!"));

  // Two shots were heard before the loss; this drag must not add a third.
  game.drag(kUp, kUp, 100);
  EXPECT_EQ(game.heard("sound_j7_tirarBola"), 2);
  // In a window twice the overlay's size the device's own pixels lie far from the button: the overlay's
  // count.
  const Vec2 reward = game.screenPoint(game.one("obj7_bt_playVideo"));
  game.game().input().touchDown(0, reward, reward * 2);
  game.step(2);
  game.hand().up();
  game.step(400);
  EXPECT_EQ(game.coins(), 1508);

  game.tap("obj7_bt_continuar");
  EXPECT_EQ(game.count("obj7_bola"), 48);
  EXPECT_TRUE(game.shows("0"));
  // A score that only equals the record isn't a new one. No coins were earned in this game, and
  // the reward button is faded.
  lose(game, 30);
  EXPECT_TRUE(game.shows("High score: 30"));
  EXPECT_EQ(game.coins(), 1508);
  EXPECT_EQ(game.one("obj7_bt_playVideo").alpha, 0.4);
}

TEST(BubbleEnd, PointsThatComeAfterTheLossAreStoredOnceTheyAreANewBest) {
  BubbleGame game;
  lose(game, 100);
  game.enter("roomj7_juego");
  game.control().Puntos = 90;
  // The 1s and 2s hang from nothing, so they drop after the loss, a row a step: 90 + 27 = 117,
  // then 117 + 12 = 129. The first text still shows the old 100.
  game.lay(withChain({".", "....111", ".....22"}, 17));
  game.step();
  EXPECT_TRUE(game.shows("High score: 100"));
  EXPECT_EQ(game.record(), 100);
  for (const int score : {117, 129}) {
    game.step();
    EXPECT_TRUE(game.shows("New high score!") && game.shows(std::to_string(score)));
    EXPECT_EQ(game.record(), score);
  }
}

TEST(BubbleEnd, AFileWithoutASoundRecordReadsAsZero) {
  // No record, a negative one and one that isn't a number: all three must read as 0.
  for (const std::string map : {"{}", R"({"record":-4})", R"({"record":"many"})"}) {
    BubbleGame game;
    game.folder().write("savej7.dat", "[Guardados]\nsave=" + map + "\n");
    lose(game, 0);
    EXPECT_TRUE(game.shows("High score: 0")) << map;
  }
}

TEST(BubbleMenu, LeadsIntoTheGameAndBack) {
  SavedGame game("roomj7_menu");
  game.step(100);
  EXPECT_TRUE(game.shows("Shoot the balls "));
  game.tap("obj7_botonJugar");
  EXPECT_EQ(game.heard("sound_click"), 2);
  ASSERT_EQ(game.room(), "roomj7_juego");
  // Putting one ball on the losing row ends the game without play, which brings up the button that
  // leads home.
  game.world().first<obj7_bola>()->y = kLosingRow;
  game.step(100);
  game.tap("obj7_bt_home");
  ASSERT_EQ(game.room(), "roomj7_menu");
  game.step(100);
  game.tap("obj7_botonCasa");
  EXPECT_EQ(game.room(), "room_juegos");
}

}  // namespace
}  // namespace zorvi::bubbles
