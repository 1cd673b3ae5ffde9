/*
 * Washes the pet with soap and water as a finger would, and checks when a bath cleans, when it
 * pays and how the lather builds up. A bath takes 50 bubbles and then the water; rubbing yields
 * one bubble for two frames.
 */
#include "gestures.h"

namespace zorvi {
namespace {

void soap(Driver& game, int frames, double stroke = 40) {
  rub(game, game.screenPoint(game.one("obj_jabon")), frames, stroke);
}

void bathe(Driver& game) {
  soap(game, 100);
  game.tap("obj_botonLlave");
  game.step(70);
  game.tap("obj_botonLlave");
}

TEST(Bath, ItPaysOnceAnHourHasPassedAndOnceAVisit) {
  for (const auto& [minutes, coins, experience] : {std::tuple{59, 1500, 0}, {60, 1520, 15}}) {
    SCOPED_TRACE(minutes);
    SavedGame game("room_banho", {.limpieza = 0, .minutesSinceBath = double(minutes)});
    bathe(game);
    EXPECT_EQ(game.heard("soundB_estrella"), 1);
    EXPECT_EQ(game.need(Need::limpieza), 1);
    EXPECT_EQ(savedNumber(game.folder(), "estados.dat", "limpieza", "tiempo"), kTestNow);
    EXPECT_EQ(game.coins(), coins);
    EXPECT_EQ(game.map(SaveMap::save).number("experiencia"), experience);

    game.game().clock().move(60);
    // This visit has had its bath, so an hour more earns nothing. The next visit pays at once, so
    // this second bath cannot have restarted the hour.
    bathe(game);
    EXPECT_EQ(game.coins(), coins);
    EXPECT_TRUE(game.shows("$" + std::to_string(coins)));
    game.enter("room_banho");
    bathe(game);
    EXPECT_EQ(game.coins(), coins + 20);
  }
}

TEST(Bath, WaterCleansOnlyAfterFiftyBubbles) {
  SavedGame game("room_banho", {.limpieza = 0});
  soap(game, 98);
  EXPECT_EQ(game.count("obj_burbuja"), 49);
  game.tap("obj_botonLlave");
  game.step(250);
  EXPECT_EQ(game.count("obj_burbuja"), 0);
  EXPECT_EQ(game.need(Need::limpieza), 0);

  // The 49 bubbles already rinsed off still count, so one more under the running water makes 50.
  soap(game, 2);
  game.step(20);
  EXPECT_EQ(game.need(Need::limpieza), 1);
  game.key(Key::back);
  EXPECT_FALSE(game.game().audio().isPlaying("soundB_agua"));
}

TEST(Bath, OnlyBriskRubbingOnThePetLathersAndTheLatherIsBounded) {
  SavedGame game("room_banho");
  const Vec2 dish = game.one("obj_jabon").position();
  soap(game, 30, 10);
  // Strokes of 10 pixels were too slow, and this drag ends away from the pet.
  game.drag(game.screenPoint(game.one("obj_jabon")), {470, 690}, 8);
  EXPECT_EQ(game.count("obj_burbuja"), 0);
  soap(game, 200);
  EXPECT_EQ(game.count("obj_burbuja"), 76);
  EXPECT_EQ(game.one("obj_jabon").position(), dish);
}

}  // namespace
}  // namespace zorvi
