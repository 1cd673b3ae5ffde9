// The atlas, over the game's own images and a renderer that only notes where they go.
#include "platform/canvas/atlas.h"

#include <gtest/gtest.h>

#include <map>

#include "drive/driver.h"

namespace zorvi {
namespace {

// Stands in for the graphics card: it keeps the outline of each live texture and, for each image,
// the area it was last written to, until a later write overlaps that area.
class Surveyor final : public NullRenderer {
 public:
  TextureId createTexture(Size size, bool) override {
    textures[++made] = Rect::sized(0, 0, size.width, size.height);
    return made;
  }
  void destroyTexture(TextureId texture) override { EXPECT_EQ(textures.erase(texture), 1U); }
  void updateTexture(TextureId texture, int x, int y, const Image& image) override {
    const Rect area = Rect::sized(x, y, image.size.width, image.size.height);
    // Joining the area to the texture changes nothing only if the area lies wholly inside it.
    EXPECT_EQ(textures.at(texture).joined(area), textures.at(texture));
    // Areas that merely share an edge do not overlap, hence the strict comparisons.
    std::erase_if(intact, [&](const auto& entry) {
      const auto& [otherTexture, other] = entry.second;
      return otherTexture == texture && other.left < area.right && area.left < other.right &&
             other.top < area.bottom && area.top < other.bottom;
    });
    intact[asked] = {texture, area};
    ++loads;
  }

  std::map<TextureId, Rect> textures;
  TextureId made = 0;
  int loads = 0, asked = 0;
  std::map<int, std::pair<TextureId, Rect>> intact;  // the images that nothing has been written over
};

class AtlasTest : public testing::Test {
 protected:
  // Holds the images of a frame; then every one must lie whole where the atlas said it would.
  void drawFrame(const std::vector<int>& images) {
    std::map<int, Atlas::Place> places;
    // Sets asked before hold runs, so that updateTexture knows which image is being loaded. A
    // repeated image keeps its first place.
    for (const int image : images) places.emplace(image, atlas.hold(gl.asked = image));
    // Checked after all images are held, so a later one written over an earlier one is noticed.
    for (const auto& [image, place] : places) {
      ASSERT_TRUE(gl.intact.contains(image)) << image;
      const auto& [texture, area] = gl.intact[image];
      EXPECT_EQ(place.texture, texture);
      EXPECT_DOUBLE_EQ(place.uv.left * gl.textures.at(texture).width(), area.left + BakedImage::kBorder);
      EXPECT_DOUBLE_EQ(place.uv.top * gl.textures.at(texture).height(), area.top + BakedImage::kBorder);
    }
    atlas.release();
  }

  const int count = int(sharedAssets().images().size());
  Surveyor gl;
  // Declared after gl, which it uses, and therefore destroyed before it.
  Atlas atlas{sharedAssets(), gl};
};

TEST_F(AtlasTest, AllImagesPassThroughThePageAndWhatIsDrawnInEveryFrameStays) {
  for (int image = 0; image < count; ++image) {
    drawFrame({image, 0});
    ASSERT_LE(gl.textures.size(), 3U);
  }
  // One load per image: image 0, held in every frame, is never loaded a second time.
  EXPECT_EQ(gl.loads, count);
}

TEST_F(AtlasTest, WhatAFrameNeedsBeyondThePageGetsTexturesThatAreGivenBack) {
  std::vector<int> many;
  for (int image = 0; image < count; image += 5) many.push_back(image);
  drawFrame(many);
  drawFrame(many);
  EXPECT_GT(gl.textures.size(), 1U);
  // The second frame finds everything still in place and loads nothing.
  EXPECT_EQ(gl.loads, std::ssize(many));

  atlas.clear();
  EXPECT_EQ(gl.textures.size(), 1U);
  drawFrame(many);
}

}  // namespace
}  // namespace zorvi
