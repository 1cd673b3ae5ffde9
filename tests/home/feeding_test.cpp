/*
 * Carries food and potions from the plate to the pet's mouth and checks the needs, experience,
 * stock and body shape that follow. One accepted feed uses up one of the item on the plate, and
 * once an item runs out the plate shows the next in stock. Between two feeds a test has to wait
 * until the pet is idle again, since food offered while it chews is not taken.
 */
#include "gestures.h"

namespace zorvi {
namespace {

constexpr double kClose = 1e-6;

std::string onPlate(Driver& game) {
  const Sprite& picture = game.one("objComida").sprite();
  // The food object stays in the room when the plate is bare; it then has no sprite, which reads
  // as an empty name.
  return picture ? picture->name : "";
}

double savedShape(const SavedGame& game) {
  return savedNumber(game.folder(), "estados.dat", "cuerpo", "cuerpo");
}

TEST(Feeding, AFoodAddsItsGainsToTheDecayedNeeds) {
  struct Case {
    const char* key;
    int value, fun, health;
  };
  for (const Case& food :
       {Case{"sprite129", 10, 0, 0}, Case{"sprite140", 35, 1, 0}, Case{"sprite166", 23, 10, 0},
        Case{"sprite182", 50, 0, 0}, Case{"sprite217", 35, 0, 2}}) {
    SCOPED_TRACE(food.key);
    // Level 9 keeps these small gains from raising the level, so experiencia ends at just the
    // food's value.
    SavedGame game("room_cocina",
                   {.nivel = 9, .vida = 0.5, .hambre = 0.4, .diversion = 0.6, .refri = {{food.key, 2}}});
    // In 48 minutes satiety and fun each lose 0.1, and health 48 / 2880. For sprite140, satiety
    // ends at 0.4 - 0.1 + 0.35 = 0.65.
    game.game().clock().move(48);
    feed(game);
    EXPECT_EQ(petOf(game).accion, PetAction::eating);
    EXPECT_NEAR(game.need(Need::hambre), 0.3 + food.value / 100.0, kClose);
    EXPECT_NEAR(game.need(Need::diversion), 0.5 + food.fun / 100.0, kClose);
    EXPECT_NEAR(game.need(Need::vida), 0.5 - 48.0 / 2880 + food.health / 100.0, kClose);
    EXPECT_NEAR(game.need(Need::limpieza), 0.9, kClose);
    EXPECT_EQ(game.need(Need::energia), 1);
    EXPECT_EQ(game.map(SaveMap::save).number("experiencia"), food.value);
    EXPECT_EQ(game.map(SaveMap::refri).number(food.key), 1);
    EXPECT_EQ(game.count("objSubirNivel"), 0);
  }
}

TEST(Feeding, ThePlateRefillsUntilItIsBareAndWaitsForThePet) {
  SavedGame game("room_cocina", {.hambre = 0, .refri = {{"sprite130", 1}, {"sprite169", 1}}});
  feed(game);
  EXPECT_EQ(onPlate(game), "sprite169");
  game.step(40);
  feed(game);  // the pet is still chewing
  EXPECT_TRUE(game.map(SaveMap::refri).has("sprite169"));

  waitForAppetite(game);
  feed(game);
  EXPECT_EQ(game.map(SaveMap::save).number("nivel"), 2);
  EXPECT_EQ(game.count("objSubirNivel"), 1);
  EXPECT_TRUE(game.map(SaveMap::refri).entries().empty());

  // With the stock empty this feed must change nothing: the 0.25 below is what the first two foods
  // gave.
  waitForAppetite(game);
  feed(game);
  game.tap("obj_cambiarComida");
  EXPECT_EQ(onPlate(game), "");
  EXPECT_NEAR(game.need(Need::hambre), 0.25, kClose);
}

TEST(Feeding, OvereatingStartsAtNinetyFiveHundredths) {
  // Both meals bring satiety to its limit of 1, but only the one begun at 0.95 costs 0.2 of shape.
  for (const auto& [satiety, shape] : {std::pair{0.94, 1.0}, {0.95, 0.8}}) {
    SavedGame game("room_cocina", {.hambre = satiety});
    feed(game);
    EXPECT_NEAR(savedShape(game), shape, kClose) << satiety;
    EXPECT_EQ(game.need(Need::hambre), 1);
  }
}

TEST(Feeding, AStuffedPetRefusesFoodButDrinksTheSlimmingPotion) {
  SavedGame game("room_cocina", {.hambre = 1, .refri = {{"sprite169", 9}}, .pociones = {{"sprite328", 1}}});
  // Each meal at full satiety costs 0.2 of shape, so five take it from 1 to 0 and the sixth is
  // refused. Of nine portions, four remain.
  for (int meals = 0; meals < 5; ++meals) {
    feed(game);
    waitForAppetite(game);
  }
  const std::string needs = game.folder().read("estados.dat");
  const Vec2 rest = game.one("objComida").position();
  feed(game);
  EXPECT_EQ(petOf(game).accion, PetAction::disgust);
  EXPECT_EQ(game.map(SaveMap::refri).number("sprite169"), 4);
  EXPECT_EQ(game.folder().read("estados.dat"), needs);

  waitForAppetite(game);
  game.step(30);
  EXPECT_LT(distance(game.one("objComida").position(), rest), 1);
  game.tap("obj_botonPlato");
  feed(game);
  EXPECT_EQ(savedShape(game), 1);
}

TEST(Feeding, PotionsRestoreTheirNeedsAndLeaveThePetIdle) {
  struct Case {
    const char* key;
    double health, energy;
    int experience;
  };
  for (const Case& potion : {Case{"sprite330", 0.4, 0.2, 10}, Case{"sprite329", 0.7, 0.2, 25},
                             Case{"sprite327", 0.2, 0.7, 25}, Case{"sprite331", 1, 1, 50}}) {
    SCOPED_TRACE(potion.key);
    SavedGame game("room_cocina", {.nivel = 9, .vida = 0.2, .energia = 0.2, .pociones = {{potion.key, 1}}});
    game.tap("obj_botonPlato");
    feed(game);
    EXPECT_EQ(petOf(game).accion, PetAction::idle);
    EXPECT_NEAR(game.need(Need::vida), potion.health, kClose);
    EXPECT_NEAR(game.need(Need::energia), potion.energy, kClose);
    EXPECT_NEAR(game.need(Need::hambre), 0.3, kClose);
    EXPECT_EQ(game.map(SaveMap::save).number("experiencia"), potion.experience);
    EXPECT_TRUE(game.map(SaveMap::pociones).entries().empty());
    game.step(30);
    EXPECT_EQ(game.count("objEnergia"), 58);
    game.step(210);
    EXPECT_EQ(game.count("objEnergia"), 0);
  }
}

TEST(Feeding, TheArrowsGoRoundTheStockAndTheSwitchStartsItAfresh) {
  SavedGame game("room_cocina", {.refri = {{"sprite129", 1}, {"sprite150", 1}, {"sprite217", 1}}});
  const auto arrows = game.world().all("obj_cambiarComida");
  // Both arrows are the same kind of object; the mirrored one, with a negative xscale, goes
  // forward.
  const Instance& next = *arrows.find([](const Instance& arrow) { return arrow.xscale < 0; });
  const Instance& previous = *arrows.find([](const Instance& arrow) { return arrow.xscale > 0; });
  game.tap(previous);
  EXPECT_EQ(onPlate(game), "sprite217");
  game.tap(next);
  // The first tap wraps from the last item to sprite129, the second goes on to sprite150.
  game.tap(next);
  EXPECT_EQ(onPlate(game), "sprite150");
  game.tap("obj_botonPlato");
  EXPECT_EQ(onPlate(game), "");
  game.tap("obj_botonPlato");
  EXPECT_EQ(onPlate(game), "sprite129");
}

}  // namespace
}  // namespace zorvi
