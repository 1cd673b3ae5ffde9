/*
 * Checks the thief game's menu: the record written on a first visit, mission claims with their
 * prize, and a backpack bought and then worn in the run. Starting values go in through the record
 * file, and the results are read from the coins, the instances on screen and the same file. The
 * backpack case carries on into the play room to time its effect on the jump meter.
 */
#include "games/thief/jump_meter.h"
#include "thief_game.h"

namespace zorvi::thief {
namespace {

constexpr const char* kMenu = "roomj8_menu";
constexpr int kSlideIn = 90;

TEST(ThiefMenu, AFirstVisitWritesTheRecordAndTheMenuStaysBounded) {
  ThiefGame game(kMenu);
  EXPECT_EQ(game.recorded("mochilaseleccionada"), -11);
  // A key that was never written would read as -1, so 0 shows that a first visit fills in the
  // counters.
  EXPECT_EQ(game.recorded("mujer_rojo2"), 0);
  game.step(200);
  const int settled = game.world().all().count();
  game.step(3000);
  EXPECT_LE(game.world().all().count(), settled + 1);
  EXPECT_EQ(game.heard("sound_j8_carrito"), 1);
  EXPECT_TRUE(game.one("obj8_buho").skeleton().playing("parado"));
  game.tap("obj8_botonhouse2");
  EXPECT_EQ(game.room(), "room_juegos");
}

TEST(ThiefMenu, FinishedMissionsAreClaimedAndFourClaimsWinThePrize) {
  // With 7 blue hats one mission stays unfinished and three claims pay 90; with 8 the fourth claim
  // and the prize bring 220 in all.
  for (const int blueHats : {7, 8}) {
    ThiefGame game(kMenu, {{"Mi_mision0", 0},
                           {"Mi_mision1", 0},
                           {"Mi_mision2", 8},
                           {"Mi_mision3", 14},
                           {"Brundo", 25},
                           {"mujer_rojo2", 7},
                           {"hombre_azul", 99},
                           {"hombre_azul2", blueHats},
                           {"Mejorrecord", 40},
                           {"spr_j8_mochila3_V", 1},
                           {"mochilaseleccionada", 2}});
    game.step(kSlideIn);
    game.tap("obj8_botontarea2");
    game.step(kSlideIn);
    EXPECT_EQ(game.count("obj8_frasco"), 2);
    // The task button's mark rides over the open board's edge.
    EXPECT_LT(game.one("obj8_exclamacion").depth, game.one("obj8_botonfondotarea").depth);
    // The first slot is tapped again at the end and must not pay twice.
    for (const double y : {142, 230, 318, 406, 142}) game.tap(Vec2{412, y});
    EXPECT_EQ(game.recorded("cantfinal_0"), 2);
    game.tap("obj8_botonchicoescoba");

    const bool won = blueHats == 8;
    EXPECT_EQ(game.coins(), won ? 1500 + 4 * 30 + 100 : 1500 + 3 * 30);
    EXPECT_EQ(game.count("obj8_botonlargo"), won ? 0 : 4);
    EXPECT_EQ(game.recorded("hombre_azul"), won ? 0 : 99);
    EXPECT_EQ(game.recorded("Mejorrecord"), won ? 0 : 40);
    EXPECT_EQ(game.recorded("mochilaseleccionada"), 2);
  }
}

TEST(ThiefMenu, ABoughtBackpackIsWornAndFillsTheMeterSooner) {
  ThiefGame game(kMenu);
  game.step(kSlideIn);
  game.tap("obj8_botonescoba2");
  game.tap(Vec2{428, 368});
  game.tap(Vec2{653, 368});  // too dear by now
  EXPECT_EQ(game.coins(), 500);
  EXPECT_EQ(game.recorded("spr_j8_mochila2_V"), 1);
  EXPECT_EQ(game.recorded("spr_j8_mochila3_V"), 0);
  game.tap("obj8_x4");
  game.tap("obj8_botonplay2");

  ASSERT_EQ(game.room(), "roomj8_juego");
  EXPECT_EQ(game.thief().skeleton().attachment("bone8"), "mochila1_2");
  // The street is kept empty so that no contact can end the run while the meter fills, which must
  // happen between frame 566 and frame 575.
  game.runAlone(565);
  EXPECT_FALSE(game.world().first<obj8_termometro>()->full());
  game.runAlone(10);
  EXPECT_TRUE(game.world().first<obj8_termometro>()->full());
}

}  // namespace
}  // namespace zorvi::thief
