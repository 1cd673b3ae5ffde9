#include "art/atlas.h"
#include "art/render.h"
#include "bake_fixture.h"

namespace zorvi::bake {
namespace {

constexpr std::uint32_t kOpaqueRed = 0xffff0000;

class ArtTest : public BakeTest {
 protected:
  std::vector<Picture> render(const std::string& body) {
    writeSvg("shared/props.svg", "<style>.red{fill:red}</style><circle id='ball' r='50'/>");
    writeSvg("sheet.svg", body);
    const Definitions shared = loadSharedDefinitions(assets / "art");
    return renderPictures(Sheet(assets / "art/sheet.svg", shared));
  }
};

TEST_F(ArtTest, TilesAreExtrudedAndFiguresKeepAClearBorder) {
  const Atlas atlas = packAtlas(render(
      "<g id='tile' data-box='-3 0 10.3 7'><rect x='-9' y='-9' width='40' height='40' class='red'/></g>"
      "<g id='figure'><rect width='9' height='9'/></g>"));
  const Image& page = atlas.pages.at(0);
  const PixelRect tile = atlas.placements[0][0].source;
  for (int y = tile.y - 4; y < tile.y + tile.height + 4; ++y) {
    for (int x = tile.x - 4; x < tile.x + tile.width + 4; ++x)
      ASSERT_EQ(page.at(x, y), kOpaqueRed) << x << " " << y;
  }
  const PixelRect figure = atlas.placements[1][0].source;
  const PixelRect ink = page.cropped({figure.x - 4, figure.y - 4, figure.width + 8, figure.height + 8}).ink();
  EXPECT_EQ(figure.width, 20);
  EXPECT_EQ(ink.x, 5);
  EXPECT_EQ(ink.width, 18);
}

TEST_F(ArtTest, TheBoxIsTheInkAroundTheOriginWhereverTheSheetPutsIt) {
  const Area box = render(
                       "<defs><circle id='ball' r='5'/></defs>"
                       "<g id='a' transform='translate(300 0)'><use href='#ball' x='-900'/></g>")[0]
                       .box;
  EXPECT_EQ(box.x, -905);
  EXPECT_EQ(box.width, 10);
}

TEST_F(ArtTest, FramesAreDrawnOrSampled) {
  const std::string slide =
      "<rect width='2' height='2'><animate attributeName='x' values='0;12'/></rect></g>";
  const std::vector<Picture> pictures =
      render("<g id='once' data-frames='4'>" + slide + "<g id='cycle' data-frames='4' data-loop=''>" + slide +
             "<g id='drawn'><circle r='2'/><circle data-frame='' r='6'/><g data-frame=''/></g>"
             "<g id='grows' data-frames='2'><circle r='2'><animateTransform type='scale' "
             "values='0;3'/></circle></g>");
  EXPECT_EQ(pictures[0].frames[3].area.x - pictures[0].frames[0].area.x, 12);
  EXPECT_EQ(pictures[1].frames[3].area.x - pictures[1].frames[0].area.x, 9);
  EXPECT_EQ(pictures[2].frames[0].area.width, 13);
  EXPECT_EQ(pictures[2].frames[1].area.width, 5);
  EXPECT_TRUE(pictures[3].frames[0].area.empty());
  EXPECT_EQ(pictures[3].box.width, 12);

  const Atlas atlas = packAtlas(pictures);
  EXPECT_EQ(atlas.placements[0][0].source.x, atlas.placements[1][2].source.x) << "equal frames share pixels";
}

TEST_F(ArtTest, WhatDoesNotFitOnAPageGoesToTheNext) {
  const Atlas atlas =
      packAtlas(render("<g id='a' data-box='0 0 1020 600'><rect width='1020' height='600'/></g>"
                       "<g id='b' data-box='0 0 10 600'><rect width='10' height='600'/></g>"
                       "<g id='c'><circle r='5'/></g>"));
  ASSERT_EQ(atlas.pages.size(), 2U);
  EXPECT_EQ(atlas.pages[0].width, 2048);
  EXPECT_EQ(atlas.pages[1].width, 28);
  EXPECT_EQ(atlas.placements[2][0].page, 0U);
}

}  // namespace
}  // namespace zorvi::bake
