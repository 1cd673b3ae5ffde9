// The dressed pet: its wardrobe, the recolouring, and the thumbnail that the games use.
#include "home/pet/catalogue.h"
#include "home/pet/item_picture.h"
#include "home/pet/pet_drawer.h"
#include "home/pet/recolour.h"
#include "platform/canvas/painter.h"
#include "support/saves.h"

namespace zorvi {
namespace {

// One outfit for each item and body colour.
std::vector<Outfit> wholeWardrobe() {
  // Row 0 is left out where `first` is 1. These kinds give 59 outfits, the women's clothes 10 and
  // the body colours 9, which makes 78.
  const struct {
    WornPiece Outfit::*piece;
    int first, last;
  } kinds[] = {{&Outfit::varPestanhas, 1, 3}, {&Outfit::varRopa, 0, 9},      {&Outfit::varTraje, 0, 5},
               {&Outfit::varLentes, 1, 5},    {&Outfit::varCollar, 1, 6},    {&Outfit::varBarba, 0, 8},
               {&Outfit::varSombrero, 1, 10}, {&Outfit::varSombreroM, 1, 10}};
  std::vector<Outfit> outfits;
  for (const auto& kind : kinds) {
    // emplace_back returns the new default outfit, in which the member pointer picks the one piece
    // to set.
    for (int row = kind.first; row <= kind.last; ++row) (outfits.emplace_back().*kind.piece).row = row;
  }
  for (int row = 0; row <= 9; ++row) {
    outfits.push_back({.varRopa = {row}, .arregloropas = ClothesTable::arreglo_ropa_mujer});
  }
  for (int colour = 0; colour <= 8; ++colour) outfits.push_back({.varCuerpo = colour});
  return outfits;
}

std::vector<const SpriteData*> picturesOf(const Skeleton& skeleton) {
  std::vector<const SpriteData*> pictures;
  // The address of a picture serves as its identity, so two lists are equal only if the same
  // pictures come in the same order.
  for (const SkeletonPiece& piece : skeleton.pieces()) pictures.push_back(piece.picture);
  return pictures;
}

TEST(PetWardrobe, EveryItemHasALookOfItsOwnInEveryMood) {
  SavedGame game("room_cocina");
  const RenderTarget target = game.game().makeTarget(100, 100);
  const std::vector<Outfit> outfits = wholeWardrobe();
  std::set<std::vector<const SpriteData*>> looks;
  for (const Outfit& outfit : outfits) {
    Skeleton pet = stillPet(sharedAssets(), 0);
    PetDrawer drawer;
    drawer.outfit = outfit;
    for (int mood = 0; mood <= int(Mood::asustado); ++mood) {
      drawer.miEstado = Mood(mood);
      drawer.dress(game.game(), pet, {.sick = true, .tired = true});
      looks.insert(picturesOf(pet));
    }
    EXPECT_NO_THROW(drawItem(game.game().canvasFor(target), sharedAssets(), outfit, {0, 0, 100, 100}));
  }
  // If any two of the 78 outfits in six moods looked alike, the set would hold fewer than 468
  // lists.
  EXPECT_EQ(looks.size(), outfits.size() * 6);
}

TEST(PetWardrobe, ACopyIsMadeAnewOnlyWhenItsColourChangesAndGoesWithThePet) {
  SavedGame game("room_cocina");
  const int before = game.game().painter().targetCount();
  {
    Skeleton pet = stillPet(sharedAssets(), 0);
    PetDrawer drawer;
    drawer.outfit = {.varOjos = 0.25, .varSombrero = {1, 0.1, 0.2}};
    drawer.dress(game.game(), pet);
    const auto first = picturesOf(pet);
    // Dressing again in the same colours must reuse the recoloured copies; new ones would have
    // other addresses.
    drawer.dress(game.game(), pet);
    EXPECT_EQ(picturesOf(pet), first);

    drawer.outfit.varSombrero.secondColour = kBlackColour;
    drawer.dress(game.game(), pet);
    const auto changed = picturesOf(pet);
    ASSERT_EQ(changed.size(), first.size());
    EXPECT_NE(changed.back(), first.back());
    // Only the last picture, the hat's layer in the second colour, is replaced; the pictures
    // before it keep their copies.
    EXPECT_TRUE(std::equal(first.begin(), first.end() - 1, changed.begin()));
  }
  // The skeleton and the drawer are gone with the block; two frames later their copies must be
  // gone too.
  game.step(2);
  EXPECT_EQ(game.game().painter().targetCount(), before);
}

TEST(PetWardrobe, ABlushOutlastsJoyOnlyWhileThePetStaysGlad) {
  SavedGame game("room_cocina");
  Skeleton pet = stillPet(sharedAssets(), 0);
  PetDrawer drawer;
  const std::pair<Mood, bool> steps[] = {
      {Mood::muyfeliz, true}, {Mood::feliz, true}, {Mood::normal, false}, {Mood::feliz, false}};
  // One drawer goes through the steps in order, as the blush depends on what came before: feliz
  // keeps it after muyfeliz but does not bring it back after normal.
  for (const auto& [mood, blush] : steps) {
    drawer.miEstado = mood;
    drawer.dress(game.game(), pet);
    EXPECT_EQ(pet.attachment("bone16") == "verguenza", blush);
  }
}

TEST(PetWardrobe, ClothesTakeTheirHueAtTheirOwnShade) {
  const ClothesLayer bright = arreglos_ropas(ClothesTable::arreglo_ropa_hombre, 1).first;
  const ClothesLayer ownColours = arreglos_ropas(ClothesTable::arreglo_ropa_mujer, 4).first;
  // A third of a turn back from red is blue. The women's row 4 has colours of its own, so a hue
  // gives it plain white, which changes nothing, but black still applies.
  EXPECT_EQ(bright.tint(-1.0 / 3), (Colour{0, 0, 255}));
  EXPECT_EQ(ownColours.tint(0.3), kWhite);
  EXPECT_EQ(ownColours.tint(kBlackColour), kBlack);
}

// Shows what a test draws, on grey.
class Easel : public Instance {
 public:
  void drawOverlay(Canvas& canvas) override {
    canvas.rectangle({0, 0, 480, 854}, Colour{100, 100, 100});
    canvas.draw(picture, {.x = 50, .y = 160});
  }
  Sprite picture;
};

struct EaselGame : SavedGame {
  // The kind and its room join the content through the hook, so that the game can enter "easel";
  // pixels are on because has() reads the frame back.
  explicit EaselGame(const PreparedSave& save = {})
      : SavedGame("easel", save, [](DriveOptions& options) {
          options.pixels = true;
          options.amend = [](Content& content) {
            content.addKinds({{"easel", "", "", behaviour<Easel>()}});
            content.addRoom({"easel", {{"easel"}}});
          };
        }) {}

  // Whether a picture has a colour at a point from its origin.
  testing::AssertionResult has(const Sprite& sprite, Vec2 at, Colour colour, int tolerance = 2) {
    world().first<Easel>()->picture = sprite;
    step();
    const Image image = picture();
    // The picture's origin is drawn at 50, 160, so the point -4, -102 is read at pixel 46, 58. The
    // largest difference among the three channels decides.
    const std::uint8_t* seen = &image.pixels.at(4UL * (int(160 + at.y) * image.size.width + int(50 + at.x)));
    const int error = std::max(
        {std::abs(seen[0] - colour.red), std::abs(seen[1] - colour.green), std::abs(seen[2] - colour.blue)});
    return testing::AssertionResult(error <= tolerance) << +seen[0] << " " << +seen[1] << " " << +seen[2];
  }
};

TEST(PetWardrobe, RecolouringTurnsHuesOrBlackensAndKeepsAlpha) {
  EaselGame game;
  const RenderTarget swatch = game.game().makeTarget(40, 20);
  game.game().canvasFor(swatch).rectangle({0, 0, 20, 20}, Colour{200, 80, 40});
  game.game().canvasFor(swatch).rectangle({20, 0, 40, 20}, Colour{200, 80, 40}, 0.5);
  const std::pair<double, Colour> cases[] = {{1.0 / 3, {40, 200, 80}},
                                             {-1.0 / 3, {80, 40, 200}},
                                             {-0.5, {40, 160, 200}},
                                             {kBlackColour, {36, 36, 36}}};
  for (const auto& [value, colour] : cases) {
    // The origin is the middle of the swatch: 10 pixels left is the opaque half, 10 right the
    // half-transparent one. A third of a turn passes the channels round, so 200, 80, 40 becomes
    // 40, 200, 80. Over the grey of 100, half opacity makes that red 40 / 2 + 50 = 70.
    const Sprite copy = spriteSurf(game.game(), swatch.sprite({20, 10}), value);
    EXPECT_TRUE(game.has(copy, {-10, 0}, colour)) << value;
    EXPECT_TRUE(game.has(copy, {10, 0}, {colour.red / 2 + 50, colour.green / 2 + 50, colour.blue / 2 + 50}))
        << value;
  }
}

TEST(PetWardrobe, TheThumbnailIsTheDressedPetStandingOnItsOrigin) {
  EaselGame game({.outfit = {.varSombrero = {2, kBlackColour}}});
  const Sprite thumbnail = game.player().MonitoSprite();
  // The box is 100 by 170 with its origin 10 pixels above the lower edge; the shape is smaller on
  // every side.
  EXPECT_EQ(thumbnail->box, (Rect{-50, -160, 50, 10}));
  EXPECT_EQ(thumbnail->shape.bounds(), (Rect{-45, -60, 45, 5}));
  EXPECT_TRUE(game.has(thumbnail, {-4, -102}, kBlack, 64)) << "the hat";
  EXPECT_TRUE(game.has(thumbnail, {0, -16}, kCream, 20)) << "the belly";
  EXPECT_TRUE(game.has(thumbnail, {0, 3}, {100, 100, 100})) << "no shadow: it jumps and flies";
}

}  // namespace
}  // namespace zorvi
