// The level games' menu, as the archery game has it.
#include "support/archery_game.h"

namespace zorvi {
namespace {

// The sign of xscale tells the two arrows apart: side 1 finds the one that leads on, -1 the
// mirrored one that leads back.
Instance& arrow(ArcheryGame& game, int side) {
  return *game.world().all("obj_j1_flecha").find([&](const Instance& one) { return one.xscale * side > 0; });
}

TEST(LevelMenu, FirstVisitMakesTheStarsFileAndOffersStageOneAlone) {
  ArcheryGame game;
  EXPECT_EQ(game.world().overlay(), kLandscape);
  EXPECT_TRUE(game.shows("Shoot the targets."));
  EXPECT_EQ(game.storedStars(1), 0);
  EXPECT_EQ(game.storedStars(99), 0);
  // Stage 99 has an entry and 100 has none, which reads as -1.
  EXPECT_EQ(game.storedStars(100), -1);
  EXPECT_EQ(arrow(game, 1).alpha, 0.25);
  for (const int side : {1, -1}) {
    game.tap(arrow(game, side));
    EXPECT_TRUE(game.shows("1"));
  }
  game.tap("obj1_bt_home");
  EXPECT_EQ(game.room(), "room_juegos");
  EXPECT_EQ(game.world().overlay(), kPortrait);
}

TEST(LevelMenu, ChooserOpensAtTheFirstStageNotPassedAndGoesNoFarther) {
  // Stage 4 has no stars, so the chooser opens there although stage 5 has three; to the right it
  // stops at 4.
  ArcheryGame game({2, 1, 3, 0, 3});
  EXPECT_TRUE(game.shows("4"));
  for (const auto& [side, shown] : {std::pair{1, "4"}, {-1, "3"}, {1, "4"}, {-1, "3"}, {-1, "2"}}) {
    game.tap(arrow(game, side));
    EXPECT_TRUE(game.shows(shown)) << shown;
  }
  EXPECT_EQ(arrow(game, 1).alpha, 1);

  game.tap("obj1_bt_continuar");
  EXPECT_EQ(game.room(), "room_j1");
  EXPECT_EQ(game.stage(), 2);
  game.key(Key::back);
  // The chooser is back at 4, not at stage 2, which was played last.
  EXPECT_TRUE(game.shows("4"));
}

TEST(LevelMenu, MissingOrWrongStarsReadAsNone) {
  // Stage 2 is absent in the first, stage 3 is no number in the second, 7 is out of range in the
  // third, and the last has no save key.
  for (const auto& [stored, opensAt] : {std::pair{R"(save={"1":3,"3":2})", "2"},
                                        {R"(save={"1":1,"2":2,"3":"many"})", "3"},
                                        {R"(save={"1":7})", "1"},
                                        {"other=1", "1"}}) {
    const TempFolder saves;
    writeSave(saves);
    saves.write("savej1.dat", std::string("[Guardados]\n") + stored + "\n");
    Driver game(optionsFor(saves));
    game.enter("room_j1_menu");
    EXPECT_TRUE(game.shows(opensAt)) << stored;
  }
}

TEST(LevelMenu, GoingPastTheLastStageBringsTheNoticeOnce) {
  // 46 stages passed open the chooser at 47. Once that is won the chooser shows 48, which gives
  // only the notice.
  ArcheryGame game(std::vector(46, 1));
  game.tap("obj1_bt_continuar");
  ASSERT_TRUE(game.autoPlay(5000));
  game.step(300);
  for (int attempt = 0; attempt < 2; ++attempt) {  // by the banner's button, then by the menu's
    game.tap("obj1_bt_continuar");
    game.step(120);
    EXPECT_EQ(game.room(), "room_j1_menu");
    EXPECT_TRUE(game.shows("Wait for more levels "));
    EXPECT_FALSE(game.shows("Shoot the targets."));
    EXPECT_TRUE(game.shows("48"));
    game.tap("obj_ticket");
    EXPECT_EQ(game.room(), "room_j1_menu");
    EXPECT_EQ(game.count("obj_cuadrado_texto"), 0);
  }
  // Entering the menu afresh, without trying to go on, brings no notice.
  game.enter("room_j1_menu");
  EXPECT_EQ(game.count("obj_cuadrado_texto"), 0);
}

}  // namespace
}  // namespace zorvi
