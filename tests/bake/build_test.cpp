/*
 * Tests the whole build on small source trees: the errors it throws and how much it bakes after a
 * change. The first test feeds it one faulty file at a time. The second takes a single folder
 * through a series of bakes, in which each step relies on the output of the one before.
 */
#include <gmock/gmock.h>

#include "bake_fixture.h"

namespace zorvi::bake {
namespace {

TEST_F(BakeTest, ErrorsNameTheFileAndWhatIsWrongInIt) {
  // The messages are regular expressions that need to match only a part of the error's text.
  const struct {
    const char *file, *text, *message;
  } cases[] = {
      {"art/b.svg", "<svg><g id='dot'/></svg>", "b.svg: dot is already defined in .*a.svg"},
      {"art/b.svg", "<svg><g id='x'/>\n<g id='x'/></svg>", "b.svg:2: x is defined twice"},
      {"art/b.svg", "<svg>\n<g id='x'></svg>", "b.svg:2: "},
      {"art/b.svg", "<svg><g id='x'><use href='#gone'/></g></svg>", "b.svg: x: .*#gone"},
      {"art/b.svg", "<svg><g id='x' style='fill:url(#gone)'/></svg>", "b.svg: x: .*#gone"},
      {"art/b.svg", "<svg><g id='x' data-shape='blob 1'/></svg>", "b.svg: x: "},
      {"art/b.svg", "<svg><g id='x'><rect width='1100' height='5'/></g></svg>", "b.svg: x: .*too large"},
      {"skeletons/b.skel", "skeleton dot", "b.skel: dot is already defined in .*a.svg"},
      {"skeletons/b.skel", "skeleton s\nattachment a gone", "b.skel:2: s: .*gone"},
      {"sounds/b.sounds", "sound x\nsynth 1\nsound x\nsynth 1", "b.sounds:3: x is already defined"},
      {"sounds/b.sounds", "sound x\nsynth sine 440", "b.sounds:2: .*not a number"},
      {"sounds/b.sounds", "sound x\nsynth 0.1 sine 440 vol 0", "b.sounds:1: x: layer 1 is silent"},
      {"sounds/b.sounds", "sound x\nsynth 0.1 sine 440\nmix wobble", "b.sounds:1: x: sox failed"},
      {"music/b.abc", "X:1\nK:C\nC ? D", "b.abc: b: Error"},
  };
  // Stays in place for all cases, because those about `dot` need a first definition to clash with.
  writeSvg("a.svg", "<g id='dot'><circle r='4'/></g>");
  for (const auto& [file, text, message] : cases) {
    write(file, text);
    EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex(message)));
    // Otherwise the next case could fail on this file's error instead of its own.
    fs::remove(assets / file);
  }
}

TEST_F(BakeTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
  writeSvg("shared/props.svg", "<circle id='ball' r='4'/>");
  writeSvg("a.svg", "<g id='a'><use href='#ball'/></g>");
  writeSvg("b.svg", "<g id='b'><circle r='2'/></g>");
  write("sounds/s.sounds", "sound low\nsynth 0.1 sine 200\nsound high\nsynth 0.1 sine 900");
  // Two sheets and two sounds; the shared file only counts through the sheets that use it.
  EXPECT_EQ(bake(), 4);
  EXPECT_EQ(bake(), 0);

  writeSvg("shared/props.svg", "<circle id='ball' r='9'/>");
  // Only a.svg uses the ball, so b.svg is left alone. The new radius of 9 gives the width of 18
  // checked below.
  EXPECT_EQ(bake(), 1);
  EXPECT_EQ(catalogue()["sprites"]["a"]["box"][2], 18);

  fs::remove(out / "images/b.pack");
  // A missing result is baked again even though its source is unchanged.
  EXPECT_EQ(bake(), 1);

  fs::remove(assets / "art/a.svg");
  write("sounds/s.sounds", "# Only one is left.\nsound high\nsynth 0.1 sine 900");
  // The sound `high` keeps its own text, so neither the new comment nor its new place in the file
  // makes it bake again.
  EXPECT_EQ(bake(), 0);
  EXPECT_FALSE(fs::exists(out / "images/a.pack"));
  EXPECT_FALSE(fs::exists(out / "sounds/low.wav"));
  // The catalogue must follow a removal even when nothing was baked: b's image is the only one
  // left and so has number 0.
  EXPECT_EQ(catalogue()["sprites"]["b"]["frames"][0]["image"], 0);
}

}  // namespace
}  // namespace zorvi::bake
