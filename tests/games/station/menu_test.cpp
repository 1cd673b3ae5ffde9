/*
 * Checks how the station menu and its record file work together: missions drawn and claimed,
 * trophies lit, a broom bought and ridden. Most cases write chosen keys into the record before the
 * game starts, act through taps, then compare coins, instances and the keys read back. The last
 * case takes the whole path from the games room through a run and back, so the record filled by
 * the run is what the menu pays from.
 */
#include "station_game.h"

namespace zorvi::station {
namespace {

// Frames given to the menu, and again to the task board, before their buttons are tapped.
constexpr int kSlideIn = 90;

TEST(StationMenu, EachSlotDrawsItsMissionFromItsOwnRange) {
  // Both ends are inclusive and the ranges do not overlap. A key missing from the record reads as
  // -1, which falls outside all of them.
  const KindRange ranges[] = {{0, 6}, {7, 12}, {13, 18}, {19, 23}};
  for (int seed = 1; seed <= 6; ++seed) {
    const StationGame game(kMenu, {}, seed);
    for (int slot = 0; slot < kMissionSlots; ++slot) {
      const int kind = game.recorded("Mi_mision" + std::to_string(slot));
      EXPECT_TRUE(kind >= ranges[slot].first && kind <= ranges[slot].last) << slot << ": " << kind;
    }
    EXPECT_EQ(game.recorded("escobaseleccionada"), -11);
  }
}

TEST(StationMenu, TheBestScoreLightsTheTrophies) {
  // Reaching a threshold is enough to light its trophy: 49 passes 10, 20 and 30, while 50 lights a
  // fourth.
  for (const auto& [best, lit] : {std::pair{0, 0}, {49, 3}, {50, 4}, {499, 8}, {500, 9}}) {
    StationGame game(kMenu, {{"Mejorrecord", best}});
    int found = 0;
    for (const Instance& trophy : game.world().all("obj3_trofeo")) found += trophy.alpha == 1 ? 1 : 0;
    EXPECT_EQ(found, lit) << best;
  }
}

TEST(StationMenu, FinishedMissionsAreClaimedAndFourClaimsWinThePrize) {
  // One red lid decides the outcome: with 29 a single mission stays unfinished, with 30 all four
  // can be claimed.
  for (const int redLids : {29, 30}) {
    StationGame game(kMenu, {{"Mi_mision0", 3},
                             {"Mi_mision1", 9},
                             {"Mi_mision2", 14},
                             {"Mi_mision3", 23},
                             {"taparoja", redLids},
                             {"tapaverde2", 10},
                             {"maletaverde", 30},
                             {"maga2", 10},
                             {"Mejorrecord", 40},
                             {"escobaseleccionada", 2}});
    game.step(kSlideIn);
    game.tap("obj3_botontarea");
    game.step(kSlideIn);
    EXPECT_EQ(game.count("obj3_frascoahorro"), 2);
    // The last slot is tapped twice to show that a claim pays once. The prize button is then
    // tapped in both cases and must pay nothing after three claims.
    for (const double y : {142, 230, 318, 406, 406}) game.tap(Vec2{412, y});
    game.tap("obj3_botonescoba2");

    const bool won = redLids == 30;
    // Four claims and the prize give 1500 + 120 + 100 = 1720; three claims without it give 1590.
    // Winning also clears the counts and the best score but keeps the chosen broom.
    EXPECT_EQ(game.coins(), won ? 1500 + 4 * 30 + 100 : 1500 + 3 * 30);
    EXPECT_EQ(game.count("obj3_botonfondogrande"), won ? 0 : 4);
    EXPECT_EQ(game.recorded("maga2"), won ? 0 : 10);
    EXPECT_EQ(game.recorded("Mejorrecord"), won ? 0 : 40);
    EXPECT_EQ(game.recorded("escobaseleccionada"), 2);
  }
}

TEST(StationMenu, ABoughtBroomIsRiddenAndFallsMoreGently) {
  StationGame game(kMenu);
  game.step(kSlideIn);
  game.tap("obj3_botonescoba");
  game.tap(Vec2{428, 368});
  EXPECT_EQ(game.coins(), 500);
  EXPECT_EQ(game.recorded("spr_j3_V_escobaazul"), 1);
  game.tap("obj3_x");
  game.tap("obj3_botonplay");

  ASSERT_EQ(game.room(), kRun);
  EXPECT_EQ(game.one("obj3_escoba").sprite()->name, "spr_j3_escobaazul");
  ASSERT_TRUE(game.stepUntil([&] { return game.motion().impulsoy() > 0; }, 60));
  // The wait ends on the first falling frame, at 0.4, and nine more frames of 0.4 each bring the
  // speed to 4. The tolerance absorbs the rounding of repeated sums.
  game.step(9);
  EXPECT_NEAR(game.motion().impulsoy(), 10 * 0.4, 1e-6);
}

// Four missions, one of each slot, are won in a ridden run; the menu then lights the trophies of the new best
// and pays the claims and the prize.
TEST(StationMenu, FromTheGamesRoomARunWinsMissionsThatAreThenClaimed) {
  StationGame game("room_juegos",
                   {{"Mi_mision0", 5}, {"Mi_mision1", 10}, {"Mi_mision2", 15}, {"Mi_mision3", 21}});
  game.step(kSlideIn);
  game.tap("object88");
  game.step(kSlideIn);
  game.tap("obj3_botonplay");
  ASSERT_EQ(game.room(), kRun);
  ASSERT_FALSE(game.autoPlay(5400));
  ASSERT_TRUE(game.runUntilCoinScreen());
  // Both values are copied while the run's room is still open, because the rider is looked up in
  // the current world and the next key press leaves for the menu.
  const int earned = game.rider().ganomonedas(), best = game.rider().pasos2();
  EXPECT_EQ(game.recorded("Mejorrecord"), best);
  EXPECT_GE(game.recorded("tapaazul2"), 5);
  EXPECT_GE(game.recorded("maletaazul"), 30);
  EXPECT_GE(game.recorded("maletaazul2"), 10);
  EXPECT_GE(game.recorded("maga"), 10);

  game.key(Key::back);
  ASSERT_EQ(game.room(), kMenu);
  int lit = 0;
  for (const Instance& trophy : game.world().all("obj3_trofeo")) lit += trophy.alpha == 1 ? 1 : 0;
  EXPECT_EQ(lit, int(std::ranges::count_if(std::array{10, 20, 30, 50, 70, 90, 150, 250, 500},
                                           [&](int threshold) { return best >= threshold; })));
  game.step(kSlideIn);
  game.tap("obj3_botontarea");
  game.step(kSlideIn);
  for (const double y : {142, 230, 318, 406}) game.tap(Vec2{412, y});
  game.step();
  game.tap("obj3_botonescoba2");
  // The run's coins are already in the wallet when the claims are paid: with 40 earned, 1500 + 40
  // + 120 + 100 = 1760.
  EXPECT_EQ(game.coins(), 1500 + earned + 4 * 30 + 100);
  EXPECT_EQ(game.recorded("maletaazul"), 0);
}

}  // namespace
}  // namespace zorvi::station
