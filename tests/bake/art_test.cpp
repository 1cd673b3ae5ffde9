/*
 * Tests how SVG art becomes pictures, boxes and packed pixels. Most tests call `render`, which
 * draws a sheet without baking it; the first bakes to disk and reads the result back through
 * Assets. The pixel counts there rest on two pixels to a unit and a border of 5 pixels on each
 * side.
 */
#include <cstring>

#include "art/image_pack.h"
#include "art/render.h"
#include "bake_fixture.h"
#include "platform/assets/assets.h"

namespace zorvi::bake {
namespace {

constexpr std::uint32_t kOpaqueRed = 0xff0000ff;  // as the game unpacks it

class ArtTest : public BakeTest {
 protected:
  std::vector<Picture> render(const std::string& body) {
    // This shared ball has a radius of 50, so a test can tell it from a ball that its own sheet
    // defines.
    writeSvg("shared/props.svg", "<circle id='ball' r='50'/>");
    writeSvg("sheet.svg", body);
    const Definitions shared = loadSharedDefinitions(assets / "art");
    return renderPictures(Sheet(assets / "art/sheet.svg", shared));
  }
};

TEST_F(ArtTest, TilesAreExtrudedAndFiguresKeepAClearBorder) {
  writeSvg("shared/props.svg", "<style>.red{fill:red}</style>");
  writeSvg("sheet.svg",
           "<g id='tile' data-box='-3 0 10.3 7'><rect x='-9' y='-9' width='40' height='40' class='red'/></g>"
           "<g id='figure'><rect width='9' height='9'/></g>");
  bake();
  const Assets baked(out.string());
  const auto unpacked = [&](const char* name) {
    const BakedImage& source = baked.images().at(baked.sprite(name)->frames[0].image);
    std::vector<std::uint8_t> bytes;
    source.unpack(bytes);
    Image image(source.borderedSize().width, source.borderedSize().height);
    std::memcpy(image.pixels.data(), bytes.data(), bytes.size());
    return image;
  };
  // Without the border, 32 by 24 leaves 22 by 14 pixels: 7 units give the 14, and 10.3 units are
  // rounded up to 11. The border must be red too, not clear.
  EXPECT_EQ(unpacked("tile").pixels, std::vector<std::uint32_t>(32 * 24, kOpaqueRed));
  const PixelRect ink = unpacked("figure").ink();
  // The 9 units give 18 pixels of ink, which start after the clear border.
  EXPECT_EQ(ink.x, 5);
  EXPECT_EQ(ink.width, 18);

  // A pack that is one byte short must raise an error and not yield a damaged picture.
  fs::resize_file(out / "images/sheet.pack", fs::file_size(out / "images/sheet.pack") - 1);
  EXPECT_THROW(unpacked("figure"), AssetError);
}

TEST_F(ArtTest, TheBoxIsTheInkAroundTheOriginWhereverTheSheetPutsIt) {
  const Area box = render(
                       "<defs><circle id='ball' r='5'/></defs>"
                       "<g id='a' transform='translate(300 0)'><use href='#ball' x='-900'/></g>")[0]
                       .box;
  // The use at -900 less the radius of 5; the group's shift by 300 does not count. The width of 10
  // shows that the sheet's own ball was taken, not the shared one.
  EXPECT_EQ(box.x, -905);
  EXPECT_EQ(box.width, 10);
}

TEST_F(ArtTest, FramesAreDrawnOrSampled) {
  // Closes the group as well, so the callers below only open it.
  const std::string slide =
      "<rect width='2' height='2'><animate attributeName='x' values='0;12'/></rect></g>";
  const std::vector<Picture> pictures =
      render("<g id='once' data-frames='4'>" + slide + "<g id='cycle' data-frames='4' data-loop=''>" + slide +
             "<g id='drawn'><circle r='2'/><circle data-frame='' r='6'/><g data-frame=''/></g>"
             "<g id='grows' data-frames='2'><circle r='2'><animateTransform type='scale' "
             "values='0;3'/></circle></g>");
  // Four frames without a loop reach both ends: 0, 4, 8, 12. A looped one stops at 9, after 0, 3,
  // 6, because 12 would show the start again.
  EXPECT_EQ(pictures[0].frames[3].area.x - pictures[0].frames[0].area.x, 12);
  EXPECT_EQ(pictures[1].frames[3].area.x - pictures[1].frames[0].area.x, 9);
  // The circle without `data-frame` is in both frames. The other, of radius 6, is only in the
  // first, hence the greater width.
  EXPECT_EQ(pictures[2].frames[0].area.width, 13);
  EXPECT_EQ(pictures[2].frames[1].area.width, 5);
  // At scale 0 nothing is drawn, so the box comes from the last frame alone: radius 2 at scale 3
  // is 12 wide.
  EXPECT_TRUE(pictures[3].frames[0].area.empty());
  EXPECT_EQ(pictures[3].box.width, 12);

  ImagePack pack;
  const std::size_t first = pack.add(pictures[0].frames[0].image);
  EXPECT_NE(pack.add(pictures[2].frames[0].image), first);
  // This frame is the same square 6 units further on, so position plays no part in the comparison.
  EXPECT_EQ(pack.add(pictures[1].frames[2].image), first) << "equal frames share pixels";
}

}  // namespace
}  // namespace zorvi::bake
