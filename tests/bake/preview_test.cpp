/*
 * Bakes a red square through the contact sheet and strip writers, then reads the PNG files back
 * and looks for red columns. The fixture writes the SVG and a skeleton before each test. The test
 * compares a still animation with a sliding one, so motion is checked without a stored reference
 * picture.
 */
#include <cairo.h>
#include <gmock/gmock.h>

#include "bake_fixture.h"
#include "preview/contact_sheet.h"
#include "preview/strip.h"

namespace zorvi::bake {
namespace {

// The columns of a PNG that hold a strongly red pixel.
std::vector<int> redColumns(const fs::path& png) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
  EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << png;
  std::vector<int> columns;
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const auto* data = cairo_image_surface_get_data(surface);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const auto pixel =
          *reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface) + x * 4);
      // Cairo keeps a pixel as a native-endian 32-bit word with red in bits 16 to 23 and green in
      // 8 to 15, so the shifts work on either byte order.
      if ((pixel >> 16 & 0xff) > 200 && (pixel >> 8 & 0xff) < 60) {
        columns.push_back(x);
        // One red pixel settles a column, so each is listed once, in rising order, and front() and
        // back() are the outer edges.
        break;
      }
    }
  }
  cairo_surface_destroy(surface);
  return columns;
}

class PreviewTest : public BakeTest {
 protected:
  void SetUp() override {
    writeSvg("toys.svg", "<g id='dot'><rect x='-10' y='-10' width='20' height='20' fill='#ff0000'/></g>");
    write("skeletons/toy.skel",
          "skeleton toy\nbone root\nbone b root\nslot a b a\nattachment a dot\n"
          "animation still 10\nend\nanimation slide 10\n  b x 0:0 10:60:linear\nend\n");
  }
};

TEST_F(PreviewTest, ASheetShowsItsPicturesAndAStripShowsEachPose) {
  writeContactSheet({.svg = assets / "art/toys.svg", .png = scratch / "sheet.png"});
  EXPECT_FALSE(redColumns(scratch / "sheet.png").empty());

  const auto strip = [&](const std::string& animation) {
    const fs::path png = scratch / (animation + ".png");
    writeStrip({.assets = assets, .skeleton = "toy", .animations = animation, .png = png, .frames = 2});
    return redColumns(png);
  };
  const std::vector<int> still = strip("still"), slide = strip("slide");
  ASSERT_FALSE(still.empty());
  // A square clipped by its frame or overlapping the other pose would give fewer columns.
  ASSERT_EQ(slide.size(), still.size());
  EXPECT_EQ(slide.front(), still.front());  // the first pose stands where it was set up
  EXPECT_GT(slide.back(), still.back());    // the last has moved right

  EXPECT_THAT([&] { strip("gone"); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("no animation \"gone\"")));
}

}  // namespace
}  // namespace zorvi::bake
