// What the canvas draws, read back from OpenGL.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/desktop/offscreen.h"
#include "platform/game.h"
#include "support/test_game.h"

namespace zorvi {
namespace {

constexpr Colour kGround{40, 80, 120}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
using Drawing = std::function<void(Canvas&)>;

// Draws whatever it is told to.
class Easel : public Instance {
 public:
  void draw(Canvas& canvas) override { scene(canvas); }
  void drawOverlay(Canvas& canvas) override { overlay(canvas); }

  Drawing scene, overlay;
};

// The smallest content that runs: one room whose single placement is the easel, over a plain
// background.
Content studio() {
  return {.kinds = {{.name = "easel", .behaviour = behaviour<Easel>()}},
          .rooms = {{.name = "studio", .placements = {{"easel"}}, .background = kGround}},
          .firstRoom = "studio"};
}

class Pixels : public testing::Test {
 protected:
  // Hands both drawings to the easel, advances and renders one frame, and keeps the pixels of the
  // screen for shows. A second call in a test replaces the earlier drawings and picture.
  void paint(
      Drawing scene, Drawing overlay = [](Canvas&) {}) {
    Easel& easel = *game.world().first<Easel>();
    easel.scene = std::move(scene);
    easel.overlay = std::move(overlay);
    game.step();
    game.render();
    screen = renderer->read(0);
  }

  testing::AssertionResult shows(int x, int y, Colour colour) const {
    const std::uint8_t* pixel = &screen.pixels.at((y * screen.size.width + x) * 4);
    // The worst channel decides, and alpha must be full. A difference of up to 2 is allowed for
    // rounding.
    const int error = std::max({std::abs(pixel[0] - colour.red), std::abs(pixel[1] - colour.green),
                                std::abs(pixel[2] - colour.blue), 255 - pixel[3]});
    return testing::AssertionResult(error <= 2)
           << "found " << +pixel[0] << ' ' << +pixel[1] << ' ' << +pixel[2] << ' ' << +pixel[3];
  }

  // 100 by 100: red and green above, half-transparent blue and nothing below.
  Sprite quarters() {
    const RenderTarget target = game.makeTarget(100, 100);
    const Canvas canvas = game.canvasFor(target);
    canvas.rectangle({0, 0, 50, 50}, kRed);
    canvas.rectangle({50, 0, 100, 50}, kGreen);
    // An alpha of exactly 128 lets the alpha test be tried right at its limit.
    canvas.rectangle({0, 50, 50, 100}, kBlue, 128.0 / 255);
    return target.sprite();
  }
  // Blue at 128/255 leaves 127/255 of the ground: 40 becomes 20, 80 becomes 40, and 120 becomes 60
  // plus 128, which is 188.
  static constexpr Colour kHalfBlue{20, 40, 188};  // over the ground

  TempFolder saves;
  const Assets assets{findAssetsFolder()};
  const std::unique_ptr<Renderer> renderer = makeOffscreenRenderer();
  Mixer mixer;
  // Declared after the assets, renderer and mixer it is given, so that they exist before it and
  // outlive it.
  Game game{{.saves = saves.path()}, studio(), assets, *renderer, mixer};
  Image screen;
};

TEST_F(Pixels, BlendModes) {
  paint([](Canvas& canvas) {
    canvas.rectangle({0, 0, 20, 20}, Colour{200, 100, 0}, 0.5);
    canvas.additive().rectangle({20, 0, 40, 20}, Colour{200, 100, 0}, 0.5);
    // This mode takes away a share of the ground instead of a fixed amount: green 80 loses 128/255
    // of itself and ends at 40, where plain subtraction would reach 0.
    canvas.blended(Blend::subtract).rectangle({40, 0, 60, 20}, Colour{255, 128, 0});
    // Drawn on the first canvas again, which must still blend normally after the calls to additive
    // and blended.
    canvas.rectangle({60, 0, 80, 20}, kRed);
  });
  EXPECT_TRUE(shows(10, 10, {120, 90, 60}));
  EXPECT_TRUE(shows(30, 10, {140, 130, 120}));
  EXPECT_TRUE(shows(50, 10, {0, 40, 120}));
  EXPECT_TRUE(shows(70, 10, kRed));
  EXPECT_TRUE(shows(10, 843, kGround));
}

TEST_F(Pixels, AlphaTestClipAndParts) {
  paint([&](Canvas& canvas) {
    const Sprite picture = quarters();
    // A pixel passes if its alpha is above the limit, so the blue at 128 is drawn with 127 and
    // dropped with 128.
    canvas.alphaTested(127).draw(picture, {});
    canvas.alphaTested(128).draw(picture, {.x = 100});
    // The right and bottom edges of the clip are exclusive: pixel 69, 229 is the last one drawn.
    canvas.clipped({0, 200, 70, 230}).draw(picture, {.y = 200});
    // A part keeps its place within the picture. Its left edge is 50, so it appears from x = 50
    // and leaves x = 25 empty.
    canvas.drawPart(picture, {50, 0, 100, 30}, {.y = 400});
  });
  EXPECT_TRUE(shows(25, 75, kHalfBlue));
  EXPECT_TRUE(shows(125, 75, kGround));
  EXPECT_TRUE(shows(125, 25, kRed));

  EXPECT_TRUE(shows(69, 229, kGreen));
  EXPECT_TRUE(shows(70, 229, kGround));
  EXPECT_TRUE(shows(69, 230, kGround));

  EXPECT_TRUE(shows(75, 415, kGreen));
  EXPECT_TRUE(shows(25, 415, kGround));
  EXPECT_TRUE(shows(75, 440, kGround));
}

TEST_F(Pixels, NestedTargetsStayUprightAndKeepTheirAlpha) {
  paint([&](Canvas& canvas) {
    const RenderTarget outer = game.makeTarget(200, 200, 2);
    // The picture's own target is drawn while another target is being filled. The half-transparent
    // blue has to come out just as when drawn directly, and the clip cuts off everything from y =
    // 180.
    canvas.into(outer).clipped({0, 0, 200, 180}).draw(quarters(), {.x = 100, .y = 100});
    canvas.draw(outer.sprite(), {});
    // Drawing into a target later leaves what was already drawn from it as it is.
    canvas.into(outer).clear(kYellow, 1);
    canvas.draw(outer.sprite(), {.y = 300});
  });
  EXPECT_TRUE(shows(50, 50, kGround));
  EXPECT_TRUE(shows(125, 125, kRed));
  EXPECT_TRUE(shows(175, 125, kGreen));
  EXPECT_TRUE(shows(125, 175, kHalfBlue));
  EXPECT_TRUE(shows(125, 185, kGround));
  EXPECT_TRUE(shows(50, 350, kYellow));
}

TEST_F(Pixels, CornerColoursTintTheirCornersAndStripsMapTheirPicture) {
  paint([&](Canvas& canvas) {
    const RenderTarget white = game.makeTarget(100, 100);
    game.canvasFor(white).clear(kWhite, 1);
    // The colours go clockwise from the top left. At scale 4 the picture covers 400 by 400, so its
    // corner pixels lie at 0 and 399.
    canvas.drawCorners(white.sprite(), {.scale = 4}, {kRed, kGreen, kBlue, kYellow});
    // Mirrored: the right edge of the picture on the left.
    const auto corner = [](double x, double y) {
      return MeshPoint{.x = x, .y = y, .u = 1 - x / 100, .v = (y - 500) / 100};
    };
    // A strip takes its points in a zigzag: top left, top right, bottom left, bottom right. At x =
    // 0 u is 1, so the green right half of the picture shows on the left.
    canvas.strip(quarters(), std::array{corner(0, 500), corner(100, 500), corner(0, 600), corner(100, 600)});
  });
  EXPECT_TRUE(shows(0, 0, kRed));
  EXPECT_TRUE(shows(399, 0, kGreen));
  EXPECT_TRUE(shows(399, 399, kBlue));
  EXPECT_TRUE(shows(0, 399, kYellow));
  EXPECT_TRUE(shows(25, 525, kGreen));
  EXPECT_TRUE(shows(75, 525, kRed));
  EXPECT_TRUE(shows(75, 575, kHalfBlue));
  EXPECT_TRUE(shows(25, 575, kGround));
}

TEST_F(Pixels, ShadersTakeUniformsAndSamplers) {
  static constexpr Shader kMix{R"(
    uniform sampler2D other;
    uniform vec3 added;
    uniform float share;
    void main() { colour = vec4(texture(other, uv).rgb * share + texture(image, uv).rgb * 0.2 + added, 1); })"};
  static constexpr Shader kPlace{"void main() { colour = vec4(targetUv(), 0, 1); }"};
  paint([&](Canvas& canvas) {
    const RenderTarget blue = game.makeTarget(100, 100), place = game.makeTarget(100, 100);
    canvas.into(blue).clear(kBlue, 1);
    // Over the red quarter this gives red 255 * 0.5 = 128, green 0.4 * 255 = 102 and blue 255 *
    // 0.2 = 51.
    canvas.shaded(kMix, {{"share", {0.5}}, {"added", {0, 0.4, 0}}})
        .sampling("other", quarters())
        .draw(blue.sprite(), {});
    // With added left out it must count as zero and not keep the 0.4 of the draw before.
    canvas.shaded(kMix, {{"share", {1}}}).sampling("other", quarters()).draw(blue.sprite(), {.x = 100});
    // targetUv runs from 0 to 1 across the whole target and downwards, on the screen as in a
    // texture: 120 / 480 gives 64, and 640 / 854 gives 191.
    canvas.shaded(kPlace).rectangle({0, 600, 480, 854}, kWhite);
    canvas.into(place).shaded(kPlace).rectangle({0, 0, 100, 100}, kWhite);
    canvas.draw(place.sprite(), {.y = 200});
  });
  EXPECT_TRUE(shows(25, 25, {128, 102, 51}));
  EXPECT_TRUE(shows(125, 25, {255, 0, 51}));
  EXPECT_TRUE(shows(120, 640, {64, 191, 0}));
  EXPECT_TRUE(shows(24, 274, {63, 190, 0}));
}

TEST_F(Pixels, FrameImageHoldsTheSceneAlone) {
  paint(
      [](Canvas& canvas) {
        canvas.rectangle({0, 0, 100, 100}, kRed);
      },
      [](Canvas& canvas) {
        canvas.rectangle({100, 0, 200, 100}, kGreen);
        // At half size, point 75, 425 shows what the scene had at 150, 50: the ground, although
        // the overlay has already painted that spot green.
        canvas.draw(canvas.frameImage(), {.y = 400, .scale = 0.5});
      });
  EXPECT_TRUE(shows(25, 425, kRed));
  EXPECT_TRUE(shows(75, 425, kGround));
  EXPECT_TRUE(shows(150, 50, kGreen));
}

TEST_F(Pixels, PerspectiveShrinksAndDepthHides) {
  game.world().setOverlay(kLandscape);
  // With a field of view of 90 degrees, depth 0 lies 240 from the eye and appears at full size,
  // while depth 240 lies twice as far and appears at half size. The green square therefore covers
  // x 427 to 527 and y 140 to 240.
  game.world().camera = Camera{.eye = {427, 240, -240}, .fieldOfView = 90, .depthTest = true};
  const auto farSquare = [](Canvas& canvas) { canvas.atDepth(240).rectangle({427, 40, 627, 240}, kGreen); };
  paint([&](Canvas& canvas) {
    canvas.atDepth(0).rectangle({427, 200, 467, 240}, kRed);
    // Drawn after the nearer red but behind it, so the depth test must keep the red on top.
    farSquare(canvas);
  });
  EXPECT_TRUE(shows(450, 220, kRed));
  EXPECT_TRUE(shows(524, 143, kGreen));  // at half its size
  EXPECT_TRUE(shows(530, 143, kGround));
  EXPECT_TRUE(shows(524, 137, kGround));

  paint(farSquare);  // the last frame's depth is gone
  EXPECT_TRUE(shows(450, 220, kGreen));
}

TEST_F(Pixels, RightToLeftTextKeepsItsOrderOnTheScreen) {
  // The tall alef comes first, so it stands to the right of the short dal.
  paint([](Canvas&) {},
        [](Canvas& canvas) { canvas.text("ا د", {.x = 240, .y = 427, .font = Font::font1}); });
  std::vector<std::pair<int, int>> letters;  // first column and height of each patch of ink, left to right
  bool inLetter = false;
  for (int x = 0; x < screen.size.width; ++x) {
    int inked = 0;
    // Counts the pixels in this column, within 100 rows of the text's position, whose red is well
    // above the 40 of the ground.
    for (int y = 327; y < 527; ++y) inked += screen.pixels.at((y * screen.size.width + x) * 4) > 160;
    // A patch starts at an inked column that follows an empty one; its height is that of its
    // fullest column.
    if (inked > 0 && !inLetter) letters.emplace_back(x, 0);
    if (inked > 0) letters.back().second = std::max(letters.back().second, inked);
    inLetter = inked > 0;
  }
  ASSERT_EQ(letters.size(), 2u);
  EXPECT_LT(letters[0].first, 240);
  EXPECT_GT(letters[1].first, 240);
  // The patches are in order from left to right, so the second is the right-hand letter, and it
  // has to be the tall alef.
  EXPECT_GT(letters[1].second, letters[0].second + 10);
}

TEST_F(Pixels, FineArtIsSmoothWhenSmallAndRenderersKeepApart) {
  // One white line in four, shown at an eighth of its size, is an even grey.
  Image stripes{{64, 64}, std::vector<std::uint8_t>(64 * 64 * 4)};
  for (int row = 0; row < 64; row += 4) std::fill_n(&stripes.pixels[row * 64 * 4], 64 * 4, 255);
  const std::unique_ptr<Renderer> second = makeOffscreenRenderer();
  const TextureId texture = second->createTexture(stripes.size, true);
  second->updateTexture(texture, 0, 0, stripes);
  second->fitScreen({8, 8});
  second->clear(0, kBlack, 1);

  // The first renderer paints between the preparation of the second and its drawing, so state
  // shared by the two would spoil one of the pictures.
  paint([](Canvas& canvas) { canvas.rectangle({0, 0, 8, 8}, kRed); });
  EXPECT_TRUE(shows(4, 4, kRed));

  const auto corner = [](float u, float v) {
    return Vertex{u * 2 - 1, v * 2 - 1, 0, 1, u, v, {255, 255, 255, 255}};
  };
  second->draw({.texture = texture}, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
  // From here shows reads the 8 by 8 picture of the second renderer. Each pixel covers eight rows,
  // two of them white, so its grey is 255 / 4, about 64.
  screen = second->read(0);
  EXPECT_TRUE(shows(4, 4, {64, 64, 64}));
}

}  // namespace
}  // namespace zorvi
