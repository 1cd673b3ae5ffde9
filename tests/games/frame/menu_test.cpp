// The run games' record, mission board and gear shop, played through the forest's menu.
#include "games/forest_fixture.h"

namespace zorvi {
namespace {

constexpr const char* kMenu = "roomj0_menu";
constexpr const char* kGauge = "obj0_cargandogif";
constexpr const char* kPrize = "obj0_botonmisionesgif";
constexpr const char* kBuy = "obj0_botonmisionesgif2";

// Four missions to pass 25 presses, with so many passed.
ForestSave pressMissions(double passed) {
  ForestSave save{.record = {{"aplanadora", passed}}};
  // With mission 0 in every slot, all four depend on the one count under aplanadora.
  for (const char* key : {"Mi_mision0", "Mi_mision1", "Mi_mision2", "Mi_mision3"}) save.record[key] = 0.0;
  return save;
}

void expectMissionsDrawn(const ForestGame& game) {
  // -1 stands for a number that is missing or outside 0 to 11.
  for (const char* key : {"Mi_mision0", "Mi_mision1", "Mi_mision2", "Mi_mision3"})
    EXPECT_NE(game.record().integer(key, -1, 0, 11), -1) << key;
}

TEST(RunRecord, TheFirstVisitWritesEveryDefault) {
  const ForestGame game(kMenu);
  expectMissionsDrawn(game);
  EXPECT_EQ(game.stored("nube_seleccionada"), -11);
  // stored gives -999 for a missing key, so 0 shows that the key was really written.
  for (const char* key : {"bola", "cierra_circular2", "Misioncompleta4", "Mejorrecord", "sumarecord",
                          "cantfinal_24", "completotodaslasmisiones", "nube_amarilla"})
    EXPECT_EQ(game.stored(key), 0) << key;
}

TEST(RunRecord, MissingAndDamagedKeysTakeTheirDefaultsAndTheRestIsKept) {
  // Damaged here are a mission just past 11, one that is no number, a negative count, a cloud past
  // 7, and a record too large for an int; Mi_mision3 is missing. Only the 7 and the 9 must
  // survive.
  ForestGame game(kMenu, {.record = {{"Mi_mision0", 12.0},
                                     {"Mi_mision1", "x"},
                                     {"Mi_mision2", 7.0},
                                     {"bola", -4.0},
                                     {"mazo", 9.0},
                                     {"nube_seleccionada", 8.0},
                                     {"Mejorrecord", 1e300}}});
  expectMissionsDrawn(game);
  EXPECT_EQ(game.stored("Mi_mision2"), 7);
  EXPECT_EQ(game.stored("mazo"), 9);
  EXPECT_EQ(game.stored("bola"), 0);
  EXPECT_EQ(game.stored("Mejorrecord"), 0);
  EXPECT_EQ(game.stored("nube_seleccionada"), -11);
  game.press("obj0_botontarea");
  EXPECT_EQ(game.count(kGauge), 4);
}

TEST(RunMenu, OnePanelAtATimeHidesTheHintAndLeavesNothingBehind) {
  struct Panel {
    const char *opener, *close, *backdrop, *otherBackdrop;
    Vec2 otherOpener;
  };
  for (const Panel& panel :
       {Panel{"obj0_botontarea", "obj0_x", "obj0_fondogrande", "obj0_fondogrande2", {810, 170}},
        Panel{"obj0_botonescoba", "obj0_x2", "obj0_fondogrande2", "obj0_fondogrande", {820, 305}}}) {
    ForestGame game(kMenu);
    // The bubbles are left out, so that their coming and going can't upset the comparison.
    const auto pieces = [&] { return game.world().all().count() - game.count("obj0_burbujas"); };
    const int before = pieces();
    game.press(panel.opener);
    EXPECT_FALSE(game.shows("Press to go"));
    game.tap(panel.otherOpener);
    EXPECT_EQ(game.count(panel.otherBackdrop), 0);
    game.tap(panel.close);
    EXPECT_TRUE(game.shows("Press to go"));
    EXPECT_EQ(pieces(), before);
  }
}

// The most pixels as red as a button's mark that lie about a point in any of so many frames, as it blinks.
int mostRedAround(Driver& game, Vec2 at, int frames = 12) {
  int most = 0;
  for (int frame = 0; frame < frames; ++frame, game.step()) {
    const Image image = game.picture();
    int red = 0;
    // A square of 25 by 25 pixels. The point must lie at least 12 from the left and right edges,
    // or x would run over into a neighbouring row; past the top or bottom at() throws.
    for (int y = int(at.y) - 12; y <= int(at.y) + 12; ++y) {
      for (int x = int(at.x) - 12; x <= int(at.x) + 12; ++x) {
        const std::uint8_t* pixel = &image.pixels.at(4UL * (y * image.size.width + x));
        red += pixel[0] > 200 && pixel[1] < 130 && pixel[2] < 160;
      }
    }
    most = std::max(most, red);
  }
  return most;
}

// The task button's mark rides in front of its own board, but the shop covers it, arrow and all.
TEST(RunMenu, OnlyItsOwnBoardShowsTheTaskButtonsMark) {
  struct Menu {
    const char *room, *mark, *board, *shop;
  };
  for (const Menu& menu :
       {Menu{kMenu, "obj0_exclamacion", "obj0_botontarea", "obj0_botonescoba"},
        Menu{"roomj8_menu", "obj8_exclamacion", "obj8_botontarea2", "obj8_botonescoba2"}}) {
    for (const auto& [opener, shown] : {std::pair{menu.board, true}, {menu.shop, false}}) {
      SavedGame game(menu.room, {}, [](DriveOptions& options) { options.pixels = true; });
      game.step(kSlideInFrames);
      // Taken before the panel opens, so both measurements look at the same point of the screen.
      const Vec2 mark = game.screenPoint(game.one(menu.mark));
      ASSERT_GT(mostRedAround(game, mark), 100) << menu.room;
      game.tap(opener);
      game.step(kSlideInFrames);
      EXPECT_EQ(mostRedAround(game, mark) > 0, shown) << opener;
      // The mark must still exist, so a count of 0 comes from being covered and not from being
      // removed.
      EXPECT_EQ(game.count(menu.mark), 1);
    }
  }
}

TEST(RunMenu, TapsOnAPanelDoNotReachTheButtonsUnderIt) {
  ForestGame game(kMenu);
  game.press("obj0_botonescoba");
  // A tap that got through to a button below could leave the menu, as the tap at (25, 305) beside
  // the panel then does.
  for (const Vec2 point : {Vec2{82, 225}, Vec2{60, 265}, Vec2{100, 175}}) {
    game.tap(point);
    ASSERT_EQ(game.room(), kMenu);
  }
  game.tap(Vec2{25, 305});
  EXPECT_EQ(game.room(), "room_juegos");
}

TEST(MissionBoard, GaugesShowProgressAndUnfinishedOnesPayNothing) {
  // The frames fit eighths of 25 rounded down, with at least 1 once anything has passed: 13 gives
  // 4.16, so 4, and 24 gives 7.68, so 7, while 1 gives 0.32 and still shows 1.
  for (const auto& [passed, frame] : {std::pair{0, 0}, {1, 1}, {5, 1}, {13, 4}, {24, 7}}) {
    ForestGame game(kMenu, pressMissions(passed));
    game.press("obj0_botontarea");
    EXPECT_EQ(game.one(kGauge).frame(), frame) << passed;
    EXPECT_TRUE(game.shows(std::to_string(passed)) && game.shows("25"));
    game.tap(kGauge);
    game.tap(kPrize);
    EXPECT_EQ(game.coins(), 1500);
  }
}

TEST(MissionBoard, AClaimPaysOnceAndMarksOnlyItsOwnSlot) {
  ForestGame game(kMenu, pressMissions(25));
  // The second tap and the second opening pay nothing more, so the sum is the same 1530 both
  // times.
  for (int opening = 0; opening < 2; ++opening) {
    game.press("obj0_botontarea");
    game.tap(game.nth(kGauge, 1));
    game.tap(game.nth(kGauge, 1));
    EXPECT_EQ(game.coins(), 1530);
    game.tap("obj0_x");
  }
  EXPECT_EQ(game.stored("Misioncompleta0"), 0);
  EXPECT_EQ(game.stored("Misioncompleta1"), 1);
}

// The record that it starts from lacks most keys, the prize's own flag among them.
TEST(MissionBoard, ThePrizePaysAHundredAndStartsAfreshButKeepsTheGear) {
  ForestSave save = pressMissions(40);
  save.record.insert({{"Mejorrecord", 77.0}, {"bola2", 3.0}, {"nube_azul", 1.0}, {"nube_seleccionada", 2.0}});
  ForestGame game(kMenu, save);
  game.press("obj0_botontarea");
  for (int slot = 0; slot < 4; ++slot) {
    // Tapped before each claim, while at least one slot is still unclaimed, the prize must pay
    // nothing. After the fourth claim the coins are 1620, and the prize makes them 1720.
    game.tap(kPrize);
    EXPECT_EQ(game.coins(), 1500 + 30 * slot);
    game.tap(game.nth(kGauge, slot));
  }
  game.tap("obj0_x");
  game.press("obj0_botontarea");
  game.tap(kPrize);

  EXPECT_EQ(game.coins(), 1720);
  EXPECT_EQ(game.count("obj0_fondogrande") + game.count("obj0_x"), 0);
  // Totals, bests, claims and the record go back to 0, while the clouds stay and new missions are
  // drawn.
  for (const char* key : {"aplanadora", "bola2", "Mejorrecord", "Misioncompleta0", "Misioncompleta3"})
    EXPECT_EQ(game.stored(key), 0) << key;
  EXPECT_EQ(game.stored("nube_azul"), 1);
  EXPECT_EQ(game.stored("nube_seleccionada"), 2);
  expectMissionsDrawn(game);
}

TEST(GearShop, BuysWhatTheCoinsReachAndSelectsOwnedGearForNothing) {
  ForestGame game(kMenu);
  game.press("obj0_botonescoba");
  struct Step {
    int card, coins, selected;
  };
  // From 1500, card 0 costs 500. Card 2 is beyond the 1000 left and changes nothing, card 1 takes
  // all of it, and card 0, now owned, is selected again for free.
  for (const auto& [card, coins, selected] : {Step{0, 1000, 0}, {2, 1000, 0}, {1, 0, 1}, {0, 0, 0}}) {
    game.tap(game.nth(kBuy, card));
    EXPECT_EQ(game.coins(), coins);
    EXPECT_EQ(game.stored("nube_seleccionada"), selected);
    EXPECT_EQ(game.nth(kBuy, selected).sprite()->name, "spr_j3_botonblanco");
  }
  EXPECT_EQ(game.heard("sound_comprar"), 2);
  EXPECT_EQ(game.stored("nube_rosada"), 1);
  EXPECT_EQ(game.stored("nube_azul"), 0);
}

TEST(GearShop, ABuyButtonTakesTapsOnlyInsideTheStrip) {
  // With 9000 coins only the place of the tap can stop the purchase.
  ForestGame game(kMenu, {.monedas = 9000});
  game.press("obj0_botonescoba");
  const Vec2 hidden{840, 368};
  ASSERT_TRUE(game.nth(kBuy, 3).meets(hidden));
  game.tap(hidden);
  EXPECT_EQ(game.coins(), 9000);

  game.drag({772, 240}, {772, 240}, 60);
  // Holding still at x 772 scrolls the strip 4 a frame for 61 frames, which takes the card from
  // 878 to 634.
  EXPECT_NEAR(game.nth(kBuy, 3).x, 878 - 4 * 61, 4);
  game.tap(game.nth(kBuy, 3));
  EXPECT_EQ(game.coins(), 7000);
}

}  // namespace
}  // namespace zorvi
