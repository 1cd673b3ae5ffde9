// Lines of text as the real fonts shape them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/desktop/offscreen.h"
#include "platform/game.h"
#include "support/test_game.h"

namespace zorvi {
namespace {

// Pixels lie row by row at four bytes each, so the alpha of (x, y) is byte (y * width + x) * 4 +
// 3.
int coverage(const Image& image, int x, int y) { return image.pixels.at((y * image.size.width + x) * 4 + 3); }

// For each patch of ink between empty columns, from left to right: its height.
std::vector<int> patches(const Image& image) {
  std::vector<int> heights;
  bool inPatch = false;
  for (int x = 0; x < image.size.width; ++x) {
    int inked = 0;
    // Alpha of 64 or less counts as empty, so a faint fringe cannot join two letters into one
    // patch.
    for (int y = 0; y < image.size.height; ++y) inked += coverage(image, x, y) > 64;
    // The 0 opens a patch at its first inked column, so that back() on the next line has an entry
    // to raise. Columns with 0, 3, 5, 0 and 2 inked pixels give {5, 2}.
    if (inked > 0 && !inPatch) heights.push_back(0);
    if (inked > 0) heights.back() = std::max(heights.back(), inked);
    inPatch = inked > 0;
  }
  return heights;
}

// Here the faintest alpha counts, unlike in patches(). The corners are added twice, which does no
// harm, as only a sum of zero passes.
bool hasClearEdge(const Image& image) {
  const auto [width, height] = image.size;
  int ink = 0;
  for (int x = 0; x < width; ++x) ink += coverage(image, x, 0) + coverage(image, x, height - 1);
  for (int y = 0; y < height; ++y) ink += coverage(image, 0, y) + coverage(image, width - 1, y);
  return ink == 0;
}

TEST(Text, ArabicRunsFromRightToLeftAndJoins) {
  const auto renderer = makeOffscreenRenderer();
  // The tall letter alef comes first, so it stands on the right of the short letter dal.
  const std::vector<int> letters = patches(renderer->rasterise("ا د", 50).image);
  // An ASSERT, since the next line indexes both entries.
  ASSERT_EQ(letters.size(), 2u);
  EXPECT_GT(letters[1], letters[0] + 5);

  // Joined letters leave no empty column between them, so the whole word is one patch. U+200C, the
  // zero width non-joiner, then forbids the joins and the same four letters stand apart.
  EXPECT_EQ(patches(renderer->rasterise("محمد", 50).image).size(), 1u);
  EXPECT_EQ(patches(renderer->rasterise("م\u200cح\u200cم\u200cد", 50).image).size(), 4u);
}

TEST(Text, EveryScriptHasItsLettersAndTheSameLine) {
  const auto renderer = makeOffscreenRenderer();
  const TextImage latin = renderer->rasterise("x", 25);
  for (const char* letter : {"ő", "Ж", "ك", "क", "漢", "あ", "한"}) {
    const TextImage text = renderer->rasterise(letter, 25);
    // The line height must not depend on which font supplies the letter.
    EXPECT_EQ(text.line.height(), latin.line.height()) << letter;
    EXPECT_FALSE(patches(text.image).empty()) << letter;
    EXPECT_TRUE(hasClearEdge(text.image)) << letter;
    // A character that no font has shows as a box, as wide for one as for another.
    EXPECT_NE(text.image.size, renderer->rasterise("\u0378", 25).image.size) << letter;
  }
}

TEST(Text, AnyBytesMakeOneBoundedLine) {
  const auto renderer = makeOffscreenRenderer();
  // A line break is drawn as a space, down to the last pixel.
  EXPECT_EQ(renderer->rasterise("a\nb", 25).image.pixels, renderer->rasterise("a b", 25).image.pixels);
  // The four patches are <, b, > and x: the angle brackets must be drawn and not taken for markup.
  EXPECT_EQ(patches(renderer->rasterise("< b > x", 25).image).size(), 4u);

  // Accents piled on one letter strain the height limit, as the long run of W strains the width.
  // The explicit length of 4 below keeps the zero byte, at which a plain C string would end.
  std::string accents = "a";
  for (int i = 0; i < 400; ++i) accents += "\u0301";
  for (const std::string& text :
       {std::string(), std::string("\xff\xc3\0z", 4), std::string(100000, 'W'), accents}) {
    const Image image = renderer->rasterise(text, 56).image;
    EXPECT_LE(image.size.width, 4096);
    EXPECT_LE(image.size.height, 200);
    EXPECT_TRUE(hasClearEdge(image));
  }
}

TEST(Text, StaysTheSameWhileOtherTextsFillItsPageOverAndOver) {
  class Sign : public Instance {
   public:
    void drawOverlay(Canvas& canvas) override {
      // A new number each frame, placed far to the left so that it takes up room for texts without
      // changing the picture.
      canvas.text(std::to_string(game().frame()), {.x = -500, .font = Font::font1, .scale = 3});
      canvas.text("Zorvi", {.x = 240, .y = 400, .angle = 10});
    }
  };
  const TempFolder saves;
  DriveOptions options = fixtureOptions(saves, [](Content& content) {
    content.addOverlayKind("sign", "", behaviour<Sign>());
    content.addRoom({"room", {{"sign"}}});
  });
  options.pixels = true;
  Driver driver(options);
  driver.step();
  const Image first = driver.picture();
  for (int frame = 0; frame < 60; ++frame) {
    driver.step();
    const Image now = driver.picture();
    // Values may differ by up to 3, so a trace of rounding passes but a damaged or missing text
    // does not.
    ASSERT_TRUE(
        std::ranges::equal(now.pixels, first.pixels, [](int a, int b) { return std::abs(a - b) < 4; }));
  }
}

// A room that holds one instance of Kind, drawn by the given renderer.
template <class Kind>
struct OneKindGame {
  explicit OneKindGame(Renderer& renderer)
      : game({.saves = saves.path()},
             {.kinds = {{.name = "kind", .behaviour = behaviour<Kind>()}},
              .rooms = {{.name = "room", .placements = {{"kind"}}}},
              .firstRoom = "room"},
             assets, renderer, mixer) {}
  void play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      game.step();
      game.render();
    }
  }
  // Members are built in this order and destroyed in reverse, so the folder, mixer and assets are
  // there before `game` is given them and go after it. The renderer is the caller's and must
  // outlive this struct.
  const TempFolder saves;
  Mixer mixer;
  const Assets assets{findAssetsFolder()};
  Game game;
};

TEST(Text, AnUnchangedTextIsLaidOutOnce) {
  struct Counting : NullRenderer {
    bool hasPixels() const override { return true; }
    TextImage rasterise(std::string_view text, int pixelSize) override {
      // The count goes by text alone, so laying the same text out again at another size would
      // raise it too.
      ++laidOut[std::string(text)];
      return NullRenderer::rasterise(text, pixelSize);
    }
    std::map<std::string, int> laidOut;
  };
  class Sign : public Instance {
   public:
    void drawOverlay(Canvas& canvas) override {
      canvas.text("Zorvi", {.x = 240, .y = 400});
      // Another place, colour and alpha must not cause a second layout.
      canvas.text("Zorvi", {.x = 240, .y = 500, .colour = kRed, .alpha = 0.5});
      canvas.text(std::to_string(game().frame() % 3), {.font = Font::font1});
    }
  };
  Counting renderer;
  OneKindGame<Sign>(renderer).play(30);
  EXPECT_EQ(renderer.laidOut["Zorvi"], 1);
  // "Zorvi" and the remainders 0, 1 and 2.
  EXPECT_EQ(renderer.laidOut.size(), 4u);
}

TEST(Text, EverNewNumbersReuseOnePageAndKeepNoOldOnes) {
  struct Counting : NullRenderer {
    bool hasPixels() const override { return true; }
    // The comma raises both counts and returns `made`, so ids run from 1 and none is given out
    // twice.
    TextureId createTexture(Size, bool) override { return ++live, ++made; }
    void destroyTexture(TextureId) override { --live; }
    TextImage rasterise(std::string_view, int) override {
      const Size size{150, 40};
      return {{size, std::vector<std::uint8_t>(std::size_t(size.width) * size.height * 4)},
              Rect::sized(0, 0, size.width, size.height)};
    }
    int live = 0;
    TextureId made = 0;
  };
  class Score : public Instance {
   public:
    void drawOverlay(Canvas& canvas) override {
      // Three numbers that no other frame has: frame 10 writes 30, 31 and 32. The 3000 frames
      // below thus ask for 9000 different texts.
      for (int line = 0; line < 3; ++line) canvas.text(std::to_string(game().frame() * 3 + line), {});
    }
  };
  Counting renderer;
  OneKindGame<Score> scores(renderer);
  scores.play(1);
  // Taken after one frame, when the textures that the game needs for its texts already exist.
  const int alive = renderer.live;
  scores.play(3000);
  EXPECT_EQ(renderer.live, alive);
  // `made` never falls, so this also catches a texture that is destroyed and made anew: one extra
  // is allowed over the whole run.
  EXPECT_LE(renderer.made, TextureId(alive + 1));
}

}  // namespace
}  // namespace zorvi
