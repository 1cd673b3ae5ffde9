/*
 * Fills the closet's save map with clothing, works its rails by touch, and compares the outcome
 * with what reached the save folder. Items go into the map first and the closet is opened after
 * that, so the rails come from stored records. The tests cover which garments exclude each other,
 * how far a rail and the list of rails can move, damaged records, and what a full closet costs in
 * draw calls and textures.
 */
#include "home/shop/offers.h"
#include "platform/canvas/painter.h"
#include "shop_visitor.h"

namespace zorvi {
namespace {

constexpr ClothingItem kMenHat{Tipo::sombreros, {1, 0.25, kBlackColour}},
    kWomenHat{Tipo::sombrerosM, {2, -0.5, 0.1}};
constexpr ClothingItem kShirt{Tipo::ropaH, {3, 0.25, -0.25}}, kDress{Tipo::ropaM, {5, kBlackColour, 0}};
constexpr ClothingItem kGlasses{Tipo::lentes, {4, 0.25}}, kCostume{Tipo::ropaT, {2}};

// Adds items to the closet map, and enters the closet.
void openClosetWith(SavedGame& game, const std::vector<ClothingItem>& items) {
  game.player().saves.update(SaveMap::closet, [&](DataMap& closet) {
    for (const ClothingItem& item : items) closet.set(closetKey(item), closetRecord(item).serialise());
  });
  openCloset(game);
}

// Every item on sale, in every one of its main colours.
std::vector<ClothingItem> wholeWardrobe() {
  std::vector<ClothingItem> items;
  for (const Offer& offer : allOffers()) {
    if (offer.colours.empty()) items.push_back(offer.opening());
    // Only the main colour varies; the second stays as the offer opens with it. An offer with
    // three colours gives three items, one without any gives one.
    for (const double colour : offer.colours) {
      items.push_back(offer.opening());
      items.back().piece.colour = colour;
    }
  }
  return items;
}

TEST(Closet, WearingTakesOffWhatDoesNotGoWithItAndOutlastsARestart) {
  SavedGame game("room_dormitorio");
  const std::vector all{kMenHat, kWomenHat, kShirt, kDress, kGlasses, kCostume};
  openClosetWith(game, all);

  const struct {
    ClothingItem putOn;
    std::vector<ClothingItem> worn;
  } steps[]{
      {kMenHat, {kMenHat}},          {kWomenHat, {kWomenHat}},
      {kShirt, {kWomenHat, kShirt}}, {kGlasses, {kWomenHat, kShirt, kGlasses}},
      {kCostume, {kCostume}},        {kMenHat, {kMenHat, kCostume}},
      {kDress, {kMenHat, kDress}},
  };
  for (const auto& [putOn, expected] : steps) {
    wearFromRail(game, putOn.tipo, putOn);
    // Filtering `all` yields the worn items in the order of `all`, not in the order they were put
    // on, so the lists above have to follow it.
    std::vector<ClothingItem> worn = all;
    std::erase_if(worn, [&](const ClothingItem& item) { return !wears(savedOutfit(game.folder()), item); });
    EXPECT_EQ(worn, expected) << closetKey(putOn);
  }

  Restarted restarted(game.folder(), optionsFor(game.folder()));
  EXPECT_EQ(inicial(restarted.game()).outfit.varSombrero, kMenHat.piece);
  EXPECT_TRUE(wears(inicial(restarted.game()).outfit, kDress));

  // Shirts and dresses share varRopa, so emptying the shirt rail takes off the dress, while
  // arregloropas goes on naming the women's table.
  wearFromRail(game, Tipo::ropaH, std::nullopt);
  EXPECT_EQ(savedOutfit(game.folder()).varRopa, (WornPiece{-1, -1, -1}));
  EXPECT_EQ(savedOutfit(game.folder()).arregloropas, ClothesTable::arreglo_ropa_mujer);
}

TEST(Closet, ARailOpensOnItsThirdItemAndStopsAtItsEnds) {
  SavedGame game("room_dormitorio");
  openClosetWith(game, {{Tipo::barbas, {0}}, {Tipo::barbas, {1}}, {Tipo::barbas, {2}}});
  const object65& rail = reachRail(game, Tipo::barbas);
  // The rail starts at index 2, so the first step reaches 3 and the second is held there; the last
  // step is likewise held at 0.
  for (const auto& [side, centred] : {std::pair{1, 3}, {1, 3}, {-1, 2}, {-1, 1}, {-1, 0}, {-1, 0}}) {
    stepRail(game, rail, side);
    game.step(150);
    EXPECT_NEAR(rail.arrMisObjs.at(centred)->x, 240, 0.5);
    EXPECT_NEAR(rail.arrMisObjs.at(centred)->xscale, 1.3, 0.01);
  }
  EXPECT_EQ(rail.arrMisObjs.back()->xscale, 0.75);
}

TEST(Closet, HardDragsAgainstTheEndsNeitherLoseARailNorHideTheWayBack) {
  SavedGame game("room_dormitorio");
  openCloset(game);
  const Instance& firstRail = game.one("object65");
  const double top = firstRail.y;
  for (int i = 0; i < 6; ++i) game.drag({150, 700}, {150, 200}, 1);
  EXPECT_LT(reachRail(game, Tipo::ropaT).y, 700);
  for (int i = 0; i < 6; ++i) game.drag({150, 200}, {150, 700}, 1);
  // Exact equality: the list must come back to its starting place without any drift.
  EXPECT_EQ(firstRail.y, top);

  // This brings a wear button behind the back button.
  game.drag({150, 400}, {150, 205});
  const std::string before = game.folder().read("ropa.dat");
  game.tap("obj_botonBack");
  EXPECT_EQ(game.room(), "room_dormitorio");
  EXPECT_EQ(game.folder().read("ropa.dat"), before);
}

TEST(Closet, DamagedRecordsAreLeftOffTheRails) {
  SavedGame game("room_dormitorio");
  game.player().saves.update(SaveMap::closet, [](DataMap& closet) {
    // Emptying the map leaves the damaged records alone in it, each broken in its own way: not a
    // map, cut short, an unknown kind, no row, and a body numbered 99.
    closet = {};
    closet.set("number", 7);
    closet.set("no map", "{");
    closet.set("no kind", R"({"tipo":"capas"})");
    closet.set("no row", R"({"tipo":"lentes","varLentes[0]":0})");
    closet.set("no colour", R"({"tipo":"cuerpo","var1":99})");
  });
  openCloset(game);
  EXPECT_EQ(game.count("objeto_closet"), 9 + 1);
  EXPECT_EQ(game.count("objBtCloset"), kTipos - 1);
  stepRail(game, reachRail(game, Tipo::ojos), -1);
  wearFromRail(game, Tipo::cuerpo, ClothingItem{Tipo::cuerpo, {0, 0}});
  EXPECT_EQ(savedOutfit(game.folder()), Outfit{});
}

TEST(Closet, AFullOneKeepsToItsDrawCallsAndLeavesNoTextureBehind) {
  SavedGame game("room_juegos", {}, [](DriveOptions& options) { options.pixels = true; });
  const int textures = game.game().painter().targetCount();
  const std::vector<ClothingItem> wardrobe = wholeWardrobe();
  openClosetWith(game, wardrobe);
  EXPECT_EQ(game.count("objeto_closet"), 9 + int(wardrobe.size()));

  game.enter("room_closet");
  EXPECT_LE(game.bench(5).drawCalls, 40);
  // Twenty visits would multiply any texture that one of them leaves behind. They end in the room
  // where the first count was taken, so the two counts compare like with like.
  for (int visit = 0; visit < 20; ++visit) {
    game.enter("room_closet");
    game.enter("room_juegos");
  }
  game.step(2);
  EXPECT_EQ(game.game().painter().targetCount(), textures);
}

}  // namespace
}  // namespace zorvi
