/*
 * Plays the shop with taps and drags, then checks prices, coins, sounds and what the save files
 * hold. buyAllUnder walks a category down to its goods, passes whatever opens a try-on to
 * buyTriedOn, and gathers prices and clothing in Receipts, which tests compare with fixed tables.
 * Every test builds its own SavedGame, so coins and goods never carry over. The helpers depend on
 * the screen that is open: buyAllUnder leaves with the back button, so that its caller finds its
 * own list again.
 */
#include <numeric>

#include "gestures.h"
#include "home/shop/tree.h"
#include "home/shop/try_on.h"
#include "shop_visitor.h"

namespace zorvi {
namespace {

const PreparedSave kRich{.monedas = 900'000, .nivel = 30};
constexpr GoodsId kClothing = 51, kSoaps = 50, kFood = 52, kPotions = 239;
constexpr Vec2 kBackward{100, 250}, kForward{380, 250}, kPlateSwitch{90, 780};

// Needs an open try-on, since the result of first is dereferenced at once; buyAllUnder counts
// obj_maniquie before it gets here.
const obj_maniquie& mannequin(Driver& game) { return *game.world().first<obj_maniquie>(); }

// Buys what the try-on shows, in the first colours that are not owned yet.
ClothingItem buyTriedOn(SavedGame& game) {
  // A price of 0 means that the combination shown is owned already, so one step forward reaches
  // one that is for sale.
  if (mannequin(game).cost().price == 0) game.tap(kForward);
  // Clothing with two colours offers the buy button only after the first colour is confirmed with
  // obj_continuar.
  if (game.count("obj_continuar") > 0) game.tap("obj_continuar");
  const int before = game.coins();
  game.tap("obj_comprar");
  EXPECT_TRUE(game.shows("$" + std::to_string(before - game.coins())));
  // Read before the caller taps back, which removes the mannequin.
  return mannequin(game).item();
}

// What was paid in each list, in its order, and the clothing that was bought.
struct Receipts {
  // The key is the category whose list was open, so goods in a subcategory count under that
  // subcategory and not under its parent.
  std::map<GoodsId, std::vector<int>> paid;
  std::vector<ClothingItem> clothing;
};

// Opens a category of the list that is shown, buys everything under it, and comes back.
void buyAllUnder(SavedGame& game, GoodsId category, Receipts& receipts) {
  choose(game, {category});
  // listed returns a copy of the ids, so the loop survives the list being replaced while a
  // subcategory or a try-on is open.
  for (const GoodsId id : listed(game)) {
    SCOPED_TRACE(id);
    // An id with children is a subcategory. The nested call ends with a tap on back, which shows
    // this list again for the next id.
    if (!childrenOf(id).empty()) {
      buyAllUnder(game, id, receipts);
      continue;
    }
    const int before = game.coins();
    // Read before the tap, because the button may be gone once a try-on opens. Where the list
    // shows no price, value_or below compares the amount paid with itself.
    const std::optional<int> listPrice = listButton(game, id).miPrecio;
    choose(game, {id});
    if (game.count("obj_maniquie") > 0) {
      receipts.clothing.push_back(buyTriedOn(game));
      game.tap("obj_botonBack");
    }
    const int paid = before - game.coins();
    EXPECT_EQ(paid, listPrice.value_or(paid));
    receipts.paid[category].push_back(paid);
  }
  game.tap("obj_botonBack");
}

// Gives one portion from the plate that is in use. The wait for appetite has to come before the
// feeding, so that calls can follow one another in a loop.
void feedFromPlate(SavedGame& game) {
  game.game().clock().move(480);
  waitForAppetite(game);
  feed(game);
}

TEST(Shop, EveryFoodAndPotionIsBoughtAtItsPriceAndEaten) {
  // The fridge starts empty, so the 89 entries counted later are all purchases. The expected
  // totals add up to 10350, well within the 20000 coins.
  SavedGame game("room_ventas", {.monedas = 20'000, .nivel = 30, .refri = {}});
  Receipts receipts;
  buyAllUnder(game, kFood, receipts);
  buyAllUnder(game, kPotions, receipts);

  std::map<GoodsId, int> totals;
  for (const auto& [list, paid] : receipts.paid) totals[list] = std::reduce(paid.begin(), paid.end());
  const std::map<GoodsId, int> expected{{133, 1110}, {149, 1360}, {165, 730}, {176, 610},      {187, 700},
                                        {192, 1420}, {207, 2400}, {220, 470}, {kPotions, 1550}};
  EXPECT_EQ(totals, expected);
  EXPECT_EQ(game.map(SaveMap::refri).entries().size(), 89);
  EXPECT_EQ(game.map(SaveMap::pociones).entries().size(), 5);
  // One sound for each purchase: 89 foods and 5 potions.
  EXPECT_EQ(game.heard("sound_comprar"), 94);

  game.enter("room_cocina");
  // Each feeding uses up one entry, so as many feedings as purchases must leave the map empty.
  for (int i = 0; i < 89; ++i) feedFromPlate(game);
  EXPECT_EQ(game.map(SaveMap::refri), DataMap{});
  game.tap(kPlateSwitch);
  for (int i = 0; i < 5; ++i) feedFromPlate(game);
  EXPECT_EQ(game.map(SaveMap::pociones), DataMap{});
}

TEST(Shop, EveryItemOfClothingIsBoughtAtItsPriceWornAcrossARestartAndTakenOff) {
  SavedGame game("room_ventas", kRich);
  Receipts receipts;
  buyAllUnder(game, kClothing, receipts);

  const std::vector hats{450, 450, 850, 1200, 1600, 2100, 2550, 2850, 3000, 3500};
  const std::map<GoodsId, std::vector<int>> expected{
      {kClothing, {650, 500}},
      {53, {1250, 1550, 1050, 450, 350, 850, 650, 350, 1650}},
      {63, {450, 450, 1200, 1500, 2200, 3500}},
      {70, hats},
      {81, {650, 950, 1500, 350, 2200}},
      {88, {850, 650, 350}},
      {92, {450, 650, 1050, 1450, 1850, 2100, 2500, 2800, 3000, 3500}},
      {104, std::vector(6, 1500)},
      {111, hats},
      {122, {450, 650, 1050, 1450, 1850, 2100, 2500, 2800, 3500, 3000}}};
  EXPECT_EQ(receipts.paid, expected);
  // The lists above hold 2 + 9 + 6 + 10 + 5 + 3 + 10 + 6 + 10 + 10 = 71 purchases; the other 2
  // entries are in the closet without being bought.
  EXPECT_EQ(game.map(SaveMap::closet).entries().size(), 2 + 71);
  EXPECT_EQ(savedNumber(game.folder(), "config.dat", "configs", "NuevaRopa"), 1);

  openCloset(game);
  for (const ClothingItem& item : receipts.clothing) {
    SCOPED_TRACE(closetKey(item));
    wearFromRail(game, item.tipo, item);
    // A second game over the same folder, started while the first still stands in the closet. It
    // can know the outfit only from the files, so wearing an item has to be saved right away.
    Restarted restarted(game.folder(), optionsFor(game.folder()));
    restarted.enter("room_dormitorio");
    EXPECT_TRUE(wears(inicial(restarted.game()).outfit, item));
    // Kinds that cannot be taken off skip the step to the take-off hanger, which wearFromRail
    // finds by looking for std::nullopt.
    if (!canTakeOff(item.tipo)) continue;
    wearFromRail(game, item.tipo, std::nullopt);
    EXPECT_TRUE(wearsNone(savedOutfit(game.folder()), item.tipo));
  }
}

TEST(Shop, ASoapIsBoughtOnceAndChosenForNothing) {
  // Coins for exactly eight of the nine soaps. The fifth costs nothing, so the round ends with no
  // coins, and choosing 231 again below can succeed only if it is free.
  SavedGame game("room_ventas", {.monedas = 8 * 1500, .nivel = 20});
  Receipts receipts;
  buyAllUnder(game, kSoaps, receipts);
  EXPECT_EQ(receipts.paid[kSoaps], (std::vector{1500, 1500, 1500, 1500, 0, 1500, 1500, 1500, 1500}));
  // Buying a soap also makes it the current one, so the last in the list remains.
  EXPECT_EQ(game.map(SaveMap::jabones).text("JabonActual"), "sprite313");

  choose(game, {kSoaps, 231});
  EXPECT_EQ(game.map(SaveMap::jabones).text("JabonActual"), "sprite306");
  EXPECT_EQ(game.heard("sound_comprar"), 8);
  EXPECT_FALSE(game.shows("$1500"));
  game.enter("room_banho");
  EXPECT_EQ(game.one("obj_jabon").frame(), 1);
}

// Each case runs three times: with the exact cost, with one coin less and with one level less.
// Food 139 costs 60 at level 5, so 60 coins at level 5 buy it and leave 0, while 59 coins or level
// 4 must change neither file.
TEST(Shop, ExactCoinsAndLevelBuyAndOneLessWritesNothing) {
  const struct {
    std::vector<GoodsId> path;
    Cost cost;
  } cases[]{{{kFood, 133, 139}, {60, 5}}, {{kSoaps, 230}, {1500, 20}}, {{kClothing, 81, 83}, {950, 10}}};
  for (const auto& [path, cost] : cases) {
    for (const Cost lack : {Cost{0, 0}, Cost{1, 0}, Cost{0, 1}}) {
      SCOPED_TRACE(testing::Message() << path.back() << " lacking " << lack.price << ", " << lack.level);
      SavedGame game("room_ventas", {.monedas = cost.price - lack.price, .nivel = cost.level - lack.level});
      const auto files = [&] { return game.folder().read("save.dat") + game.folder().read("config.dat"); };
      const std::string before = files();
      choose(game, path);
      // Food and soap are bought by the tap in the list; clothing still needs the buy button of
      // its try-on.
      if (game.count("obj_comprar") > 0) game.tap("obj_comprar");

      const bool bought = lack.price + lack.level == 0;
      EXPECT_EQ(files() != before, bought);
      EXPECT_EQ(game.coins() == 0, bought);
      EXPECT_EQ(game.heard("sound_comprar"), bought ? 1 : 0);
    }
  }
}

TEST(Shop, TheStoredCoinsDecideAndARefusalIsSilent) {
  SavedGame game("room_ventas");
  DataMap record = game.map(SaveMap::save);
  record.set("monedas", 10);
  // Changes the stored record while the shop is already open. The purchase must go by these 10
  // coins, and the counter on screen comes down to them in time.
  game.game().storage().file("save.dat").set("Guardados", "save", record);

  choose(game, {kPotions, 240});
  EXPECT_EQ(game.heard("sound_comprar"), 0);
  EXPECT_EQ(game.map(SaveMap::pociones), DataMap{});
  EXPECT_TRUE(game.stepUntil([&] { return game.shows("$10"); }, 2000));
}

TEST(Shop, ADragScrollsTheListAndBuysNothing) {
  SavedGame game("room_ventas", kRich);
  choose(game, {kFood, 149});
  game.step(kShopSettles);
  // A move of 25 already counts as a drag and buys nothing, whereas the move of 15 at the end of
  // this test still counts as a tap and buys.
  game.drag({125, 390}, {125, 365});
  EXPECT_EQ(game.coins(), kRich.monedas);
  game.drag({125, 390}, {125, 290});
  game.step(kShopSettles);
  // The two drags add up to 25 + 100 = 125, which takes this button from 265 to 140.
  EXPECT_NEAR(listButton(game, 150).y, 265 - 125, 3);

  game.tap(Vec2{125, 150});  // on that button, but above the window
  EXPECT_EQ(game.coins(), kRich.monedas);
  game.drag({125, 265}, {125, 280});
  EXPECT_EQ(game.coins(), kRich.monedas - 30);
}

TEST(Shop, ATapAtTheFootOfTheWindowBuysThoughTheBackButtonIsNear) {
  SavedGame game("room_ventas", kRich);
  choose(game, {kFood, 149});
  game.step(kShopSettles);
  game.tap(Vec2{240, 726});
  EXPECT_EQ(game.coins(), kRich.monedas - 150);
}

TEST(Shop, TheTopLevelWaitsAndTheBackButtonWalksUpAndOut) {
  SavedGame game("room_ventas");
  game.step(27);
  // After 27 steps the list still waits 800 above its resting place.
  EXPECT_EQ(listButton(game, kClothing).y, 260 - 800);
  choose(game, {kClothing, 122, 124});
  EXPECT_TRUE(listed(game).empty());

  // Back leads from the try-on to the list of 122, which begins with 123, then to the clothing
  // list, which begins with 111, then to the top level.
  for (const GoodsId first : {123, 111, kClothing}) {
    game.tap("obj_botonBack");
    EXPECT_EQ(listed(game).at(0), first);
    EXPECT_EQ(game.count("obj_maniquie") + game.count("obj_PadreProbador"), 0);
  }
  game.tap("obj_botonBack");
  EXPECT_EQ(game.room(), "room_dormitorio");
}

TEST(TryOn, TwoColoursAreChosenInTurnAndEachPairIsSoldOnce) {
  SavedGame game("room_ventas", kRich);
  choose(game, {kClothing, 92, 93});
  EXPECT_EQ(game.count("obj_comprar"), 0);
  game.tap(kBackward);
  game.tap("obj_continuar");
  game.tap("obj_comprar");
  const std::string files = game.folder().read("save.dat") + game.folder().read("config.dat");
  // The pair is owned now, so a second tap must leave both files and the coins as they are.
  game.tap("obj_comprar");
  EXPECT_EQ(game.folder().read("save.dat") + game.folder().read("config.dat"), files);
  EXPECT_EQ(game.coins(), kRich.monedas - 450);
  EXPECT_EQ(game.one("obj_comprar").frame(), 1);

  game.tap(kBackward);  // on from black, where the first colour left the arrows
  EXPECT_EQ(game.one("obj_comprar").frame(), 0);
  game.tap("obj_comprar");
  EXPECT_EQ(game.heard("sound_comprar"), 2);
  // A key joins each sprite with its colour. Both pairs share camisa1 with -2 and differ in the
  // colour of camisa1_1: -0.50 and 0.44.
  EXPECT_TRUE(game.map(SaveMap::closet).has("camisa1-2camisa1_1-0.50"));
  EXPECT_TRUE(game.map(SaveMap::closet).has("camisa1-2camisa1_10.44"));
}

TEST(TryOn, ThePetsOwnEyesAndBodyAreOwnedFromTheStart) {
  for (const auto& [entry, lastPrice] : {std::pair{87, "$650"}, {103, "$5000"}}) {
    SavedGame game("room_ventas", kRich);
    const std::string before = game.folder().read("save.dat");
    choose(game, {kClothing, entry});
    game.tap("obj_comprar");
    EXPECT_TRUE(game.shows("$0"));
    EXPECT_EQ(game.folder().read("save.dat"), before);
    // A step backward from the first choice wraps round to the last one.
    game.tap(kBackward);
    EXPECT_TRUE(game.shows(lastPrice));
  }
}

TEST(TryOn, APurchaseStoresTheRecordOfItsKind) {
  const struct {
    std::vector<GoodsId> path;
    std::string key, record;
  } cases[]{
      {{53, 55},
       "sprite2950",
       R"({"tipo":"barbas","sprite1":"sprite295","color1":0,"varBarba[0]":1,"varBarba[1]":0})"},
      {{111, 120},
       "spr_sombreroM9-0.50trasparente-0.05",
       R"({"tipo":"sombrerosM","sprite1":"spr_sombreroM9","color1":-0.5,"sprite2":"trasparente","color2":-0.05,
           "varSombreroM[0]":9,"varSombreroM[1]":-0.5,"varSombreroM[3]":-0.05})"},
      {{122, 132},
       "camisamujer90camisamujer9_90",
       R"({"tipo":"ropaM","sprite1":"camisamujer9","color1":0,"sprite2":"camisamujer9_9","color2":0,
           "accesorios":1,"var0":8,"var1":0,"var3":0})"},
      {{88, 90}, "pestanha1_22", R"({"tipo":"pestanhas","color1":2,"varPestanhas[0]":2})"},
      {{103}, "capa26_11", R"({"tipo":"cuerpo","sprite1":"capa26_1","var1":1})"},
      {{104, 107}, "trajepanda0", R"({"tipo":"ropaT","var0":2})"},
  };
  for (const auto& [path, key, record] : cases) {
    SavedGame game("room_ventas", kRich);
    choose(game, {kClothing});
    choose(game, path);
    buyTriedOn(game);
    // Parsing and serialising the expected text again removes its line breaks and spacing, so that
    // only the content is compared.
    EXPECT_EQ(game.map(SaveMap::closet).text(key), DataMap::parse(record).value().serialise()) << key;
  }
}

}  // namespace
}  // namespace zorvi
