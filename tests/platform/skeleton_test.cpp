/*
 * Parses small skeleton descriptions held in strings and checks the poses, pictures, shapes and
 * error messages that come out. One text, kCat, feeds the fixture, which builds a fresh cat for
 * each test from the first sprite parsed. A test then plays animations on tracks, moves time with
 * setFrame or advance, and reads the result from bones, pieces or shape. The expected numbers
 * follow from the keys and set-up positions in that text, so changing it changes them.
 */
#include "platform/skeleton/skeleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace zorvi {
namespace {

// The cat moves a quarter of an animation frame per advance at speed 1, so speed 4 makes each call
// one whole frame.
constexpr double kEveryFrame = 4;

// A key reads frame:value, with an optional easing for the stretch that leads up to it. Keyed
// positions and angles add to the set-up ones: turn keys the angle 90 onto a set-up 90 and gives
// 180. Bone positions count from the skeleton's origin, not from the parent.
constexpr const char* kCat = R"(
skeleton cat
bone root
bone body root at 0 -60 angle 90
bone tail body at -40 -60 angle 20
slot tail tail fur
slot "Capa 1" body "grey fur"   # a comment
slot hat body
attachment fur tail
attachment "grey fur" body tint 9aa3c0
attachment cap hat at 0 -120 frame 1
skin night
  attachment fur hat additive
end
shape tail circle -80 -60 5
animation stand 10
end
animation walk 40
  body y 10:0 20:-8:linear 30:4:step
  body x 0:30
end
animation turn 10
  body angle 0:90
  body x 0:0
end
animation greet 20
  slot hat attachment 0:- 5:"grey fur" 10:cap
  slot hat alpha 10:0.5 20:1
end

skeleton kitten like cat
rate 30
attachment fur body
animation walk 8
end
)";

// Every picture but "missing" exists, with two frames and a box 20 across.
Sprite picture(std::string_view name) {
  if (name == "missing") return {};
  return std::make_shared<SpriteData>(SpriteData{
      .name = std::string(name), .box = Rect::around({}, 10), .frames = std::vector<SpriteFrame>(2)});
}

std::vector<Sprite> parse(std::string_view text) { return parseSkeletons(text, "cat.skel", picture); }

std::string shown(const Skeleton& skeleton) {
  std::string names;
  for (const SkeletonPiece& piece : skeleton.pieces()) names += piece.picture->name + " ";
  return names;
}

void advance(Skeleton& skeleton, int frames, double speed = kEveryFrame) {
  for (int i = 0; i < frames; ++i) skeleton.advance(speed);
}

class SkeletonTest : public testing::Test {
 protected:
  Vec2 body() const { return cat.bone("body").position; }

  std::vector<Sprite> sprites = parse(kCat);
  Skeleton cat{sprites[0]};
};

TEST_F(SkeletonTest, KeysHoldOutsideTheirSpanAndAnimationsLoop) {
  EXPECT_EQ(cat.animation(), "stand");
  cat.play("walk");
  // Frame 5 lies before the first y key and holds its 0; 15 is halfway from 0 to -8; at 29 the
  // step still holds -8. Frame 40 keeps the last key's 4, while 55 wraps by the length of 40 to
  // 15.
  for (const auto& [frame, y] : {std::pair{5, 0}, {15, -4}, {29, -8}, {30, 4}, {40, 4}, {55, -4}}) {
    cat.setFrame(frame);
    EXPECT_DOUBLE_EQ(body().y, -60 + y) << "frame " << frame;
  }
  cat.setFrame(38);
  advance(cat, 12, 1);
  EXPECT_DOUBLE_EQ(cat.frame(), 1);
}

TEST_F(SkeletonTest, EveryEasingLeavesOneKeyAndArrivesAtTheNext) {
  for (const std::string easing : {"smooth", "linear", "in", "out", "back", "bounce"}) {
    Skeleton box(parse("skeleton s\nbone b\nanimation a 200\nb x 0:0 200:1:" + easing + "\nend")[0]);
    double last = 0, furthest = 0;
    for (int frame = 0; frame <= 200; ++frame) {
      box.setFrame(frame);
      const double x = box.bone("b").position.x;
      ASSERT_NEAR(x, last, 0.03) << easing << " jumps at frame " << frame;
      furthest = std::max(furthest, last = x);
    }
    EXPECT_EQ(last, 1) << easing;
    EXPECT_EQ(furthest > 1.01, easing == "back") << easing;
  }
}

TEST_F(SkeletonTest, MixesTakeTheirTimeAndSurviveInterruption) {
  cat.setDefaultMix(0.5);
  cat.setMix("stand", "turn", 0);
  cat.play("walk");
  // Speed 0 holds walk at frame 0, where x is 30, while the mix still runs: 15 calls are a quarter
  // second, half of 0.5, so x is 15.
  advance(cat, 15, 0);
  EXPECT_NEAR(body().x, 15, 1e-9);
  cat.play("stand");
  EXPECT_NEAR(body().x, 15, 1e-9);
  advance(cat, 30, 0);
  EXPECT_NEAR(body().x, 0, 1e-9);
  cat.play("turn");
  EXPECT_EQ(cat.bone("body").angle, 180);
}

TEST_F(SkeletonTest, HigherTracksOverrideOnlyWhatTheyKey) {
  cat.play("walk");
  cat.setFrame(20);
  cat.play("turn", 2);
  EXPECT_EQ(body(), (Vec2{0, -68}));
  cat.clear(2);
  EXPECT_EQ(body(), (Vec2{30, -68}));
  EXPECT_EQ(cat.animation(2), "");
}

TEST_F(SkeletonTest, BonesCarryTheirChildrenPicturesAndShapes) {
  EXPECT_TRUE(cat.shape().meets(Vec2{-80, -60}));
  cat.play("turn");
  // The tail's joint starts 40 left of the body's. Doubling makes that 80 and the turn of 90
  // points it towards positive y, so it lands at -60 + 80 = 20. The circle, 80 left at first, ends
  // at -60 + 160 = 100.
  cat.setBoneScale("body", 2, 1);
  cat.advance(1);
  const BonePose tail = cat.bone("tail");
  EXPECT_NEAR(distance(tail.position, {0, 20}), 0, 1e-9);
  EXPECT_EQ(tail.angle, 20);
  EXPECT_EQ(tail.worldAngle, 200);
  EXPECT_NEAR(distance(cat.pieces()[0].mapping({-40, -60}), tail.position), 0, 1e-9);
  EXPECT_TRUE(cat.shape().meets(Vec2{0, 100}));
  EXPECT_FALSE(cat.shape().meets(Vec2{-80, -60}));
}

TEST_F(SkeletonTest, KeyedAttachmentsOutrankGivenOnes) {
  EXPECT_EQ(shown(cat), "tail body ");
  // This name is accepted as showing nothing, though no attachment bears it, while the unknown
  // crown below throws.
  cat.setAttachment("tail", "trasparente");
  cat.setAttachment("hat", "fur");
  EXPECT_EQ(shown(cat), "body tail ");
  cat.play("greet", 1);
  EXPECT_EQ(shown(cat), "body ");
  cat.setFrame(9, 1);
  EXPECT_EQ(cat.attachment("hat"), "grey fur");
  cat.advance(kEveryFrame);
  EXPECT_EQ(shown(cat), "body hat ");
  EXPECT_EQ(cat.pieces()[1].frame, 1);
  EXPECT_EQ(cat.pieces()[1].alpha, 0.5);
  cat.clear(1);
  EXPECT_EQ(cat.attachment("hat"), "fur");
  EXPECT_THROW(cat.setAttachment("hat", "crown"), std::out_of_range);
}

TEST_F(SkeletonTest, AnAddedAttachmentSitsOnTheJointAndOutlivesTheSkeletonItWasCopiedFrom) {
  auto model = std::make_unique<Skeleton>(cat);
  // The hat slot hangs on body, set up at angle 90, so -90 leaves the picture upright: its point
  // (0, -10) lands at (0, -70), straight from the joint at (0, -60).
  model->addAttachment("crown", picture("crown"), -90);
  model->setAttachment("hat", "crown");
  EXPECT_EQ(shown(*model), "tail body crown ");
  cat = *model;
  model.reset();
  EXPECT_EQ(shown(cat), "tail body crown ");
  EXPECT_NEAR(distance(cat.pieces()[2].mapping({0, -10}), {0, -70}), 0, 1e-9);
}

TEST_F(SkeletonTest, SkinsAndLikenessesReplaceOnlyWhatTheyName) {
  cat.setSkin("night");
  EXPECT_EQ(shown(cat), "hat body ");
  EXPECT_TRUE(cat.pieces()[0].additive);
  EXPECT_EQ(cat.pieces()[1].tint, Colour::hex(0x9aa3c0));
  cat.setSkin("default");
  EXPECT_EQ(shown(cat), "tail body ");

  Skeleton kitten(sprites[1]);
  EXPECT_EQ(shown(kitten), "body body ");
  kitten.advance(1);
  EXPECT_EQ(kitten.frame(), 0.5);
  kitten.play("walk");
  cat.play("walk");
  EXPECT_EQ(kitten.frameCount(), 8);
  EXPECT_EQ(cat.frameCount(), 40);
}

TEST_F(SkeletonTest, WithoutShapesItCollidesByItsSetUpPictures) {
  const Sprite sprite = parse("skeleton s\nbone b\nslot a b a\nattachment a p at 100 0 scale 2 1")[0];
  EXPECT_EQ(sprite->box, (Rect{80, -10, 120, 10}));
  EXPECT_EQ(Skeleton(sprite).shape().bounds(), sprite->box);
}

TEST_F(SkeletonTest, ErrorsNameFileAndLine) {
  // Each case follows two good lines, so its own first line is the third. An unknown attachment is
  // reported at the slot that names it, even with more lines after it.
  const std::pair<const char*, const char*> cases[] = {
      {"bone arm nobody", ":3: s: there is no bone \"nobody\""},
      {"bone b", ":3: s: the bone \"b\" is defined twice"},
      {"slot a b ghost\n\nbone c", ":3: s: there is no attachment \"ghost\""},
      {"attachment a missing", ":3: s: there is no picture \"missing\""},
      {"attachment a p frame 2", ":3: s: the frame"},
      {"shape b blob 1 2", ":3: s: "},
      {"wiggle", ":3: s: did not expect \"wiggle\""},
      {"animation a 9\nb x 5:0 2:1\nend", ":4: s: the key \"2:1\" is out of order"},
      {"animation a 9\nb x 0:1:wobbly\nend", ":4: s: \"0:1:wobbly\" has an unknown easing"},
      {"animation a 9\nb x 0:1", ":4: s: end is missing"},
  };
  for (const auto& [lines, message] : cases) {
    const std::string text = std::string("skeleton s\nbone b\n") + lines;
    EXPECT_THAT([&] { parse(text); }, testing::ThrowsMessage<std::runtime_error>(
                                          testing::HasSubstr(std::string("cat.skel") + message)));
  }
}

}  // namespace
}  // namespace zorvi
