/*
 * Steps a small game built from fixture kinds and checks handler order, room changes, input,
 * shapes, paths, sounds and the rewarded video. The witnesses a and b write their handlers into
 * one shared log, which frame() clears, fills with a single step and returns. A test steps into
 * the middle of a frame by giving a witness a deed, which runs within its update. Other tests
 * place plain rocks with shapes or paths, or read the driver's input, audio and device after
 * stepping.
 */
#include <gmock/gmock.h>

#include "platform/shapes/shape_index.h"
#include "support/test_game.h"

namespace zorvi {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// Writes down each of its handlers as it runs, and does what the test has given it to do.
class Witness : public Instance {
 public:
  // The log is borrowed and has to outlive the witness.
  Witness(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
  void roomStart() override { note("start"); }
  void beginFrame() override { note("begin"); }
  void update() override {
    note("update");
    // `once` is emptied before the call, so a deed runs in one update only and could itself set
    // another for the next.
    if (const auto deed = std::exchange(once, nullptr)) deed();
  }
  void endFrame() override { note("end"); }
  void draw(Canvas&) override { note("draw"); }
  void drawOverlay(Canvas&) override { note("overlay"); }
  void roomEnd() override { note("leave"); }
  void destroyed() override { note("destroyed"); }

  std::function<void()> once;

 private:
  void note(const std::string& handler) { log_->push_back(name_ + " " + handler); }
  Log* log_;
  std::string name_;
};

class WorldTest : public testing::Test {
 protected:
  // The cast is unchecked, so `kind` has to be "a" or "b", whose behaviour is Witness.
  Witness& witness(const char* kind) { return static_cast<Witness&>(driver.one(kind)); }
  Log frame() {
    log.clear();
    driver.step();
    return log;
  }
  Instance& rock(Vec2 at, const Shape& shape) {
    Instance& made = driver.world().spawn("rock", at.x, at.y, 0);
    made.setShape(shape);
    return made;
  }

  // The log and the folder come before `driver`, which uses both, so they are built first and
  // destroyed last.
  Log log;
  TempFolder saves;
  Driver driver{fixtureOptions(saves, [this](Content& content) {
    // The second field is the parent: "rock" and "a" count as "thing", while "b" does not.
    content.addKinds({{"thing"},
                      {"rock", "thing"},
                      {"a", "thing", "", behaviour<Witness>(&log, "a")},
                      {"b", "", "", behaviour<Witness>(&log, "b")}});
    // The last number is the depth. b at 5 is farther away than a at -5, so it is drawn first
    // although a is created first.
    content.addRoom({"first", {{"a", 0, 0, -5}, {"b", 0, 0, 5}}});
    content.addRoom(
        {.name = "wide", .placements = {{"b", 700, 0}}, .follows = "b", .bounds = Rect{0, 0, 1000, 854}});
  })};
};

// One handler runs for both instances before the next handler starts.
TEST_F(WorldTest, UpdatesInCreationOrderAndDrawsFarToNear) {
  EXPECT_THAT(frame(), ElementsAre("a begin", "b begin", "a update", "b update", "a end", "b end", "b draw",
                                   "a draw", "b overlay", "a overlay"));
}

TEST_F(WorldTest, ARemovedInstanceIsGoneAtOnceAndItsHandleNeverFindsAnother) {
  const Handle<> b = driver.one("b");
  // a updates before b, so b is gone before its own turn: its update, end, draw and overlay are
  // all absent.
  witness("a").once = [&] { b.destroy(); };
  EXPECT_THAT(frame(),
              ElementsAre("a begin", "b begin", "a update", "b destroyed", "a end", "a draw", "a overlay"));
  // A new instance could take over the place that b left, and the old handle must not find it
  // there.
  rock({}, {});
  EXPECT_FALSE(b);
  EXPECT_EQ(driver.count("thing"), 2);
  EXPECT_EQ(driver.world().all<Witness>().count(), 1);
}

TEST_F(WorldTest, ARoomChangeWaitsForTheHandlerAndKeepsOnlyThePersistent) {
  Witness& a = witness("a");
  a.persistent = true;
  a.once = [&] {
    driver.world().goTo("wide");
    log.push_back("still in " + driver.room());
  };
  // goTo() only asks for the change, which comes once a's update has returned. The old b therefore
  // gets no update, and the same step goes on with a whole frame in the new room, where b is a new
  // instance and a is the one carried over.
  EXPECT_THAT(frame(), ElementsAre("a begin", "b begin", "a update", "still in first", "a leave", "b leave",
                                   "a start", "b start", "a begin", "b begin", "a update", "b update",
                                   "a end", "b end", "b draw", "a draw", "b overlay", "a overlay"));
  driver.enter("first");
  // "first" places an a of its own, but the persistent one is already there and no second is made.
  EXPECT_EQ(driver.count("a"), 1);

  const Handle<> old = a;
  driver.game().state<int>() = 7;
  driver.world().restartGame();
  driver.step();
  // A restart replaces even the persistent instance, and the game's state returns to its default.
  EXPECT_FALSE(old);
  EXPECT_EQ(driver.game().state<int>(), 0);
}

TEST_F(WorldTest, TheViewFollowsWithinItsBoundsAndTouchesFollowTheView) {
  driver.enter("wide");
  driver.tap(Vec2{100, 200});
  // The view is 480 wide and centred on b at 700, so it starts at 700 - 240 = 460, and the touch
  // at 100 on the screen is at 560 in the room.
  EXPECT_EQ(driver.game().input().touch().room, (Vec2{560, 200}));
  driver.one("b").x = 2000;
  driver.step();
  // Centred on 2000 the view would start at 1760, but the bounds end at 1000 and hold it at 1000 -
  // 480 = 520.
  EXPECT_EQ(driver.world().view(), (Vec2{520, 0}));
}

TEST_F(WorldTest, ATouchInsideOneFrameIsDeliveredOverTwoAndKeepsItsPlace) {
  const Touch& touch = driver.game().input().touch(3);
  driver.hand().down({10, 20}, 3);
  driver.hand().move({30, 40}, 3);
  driver.hand().up(3);
  driver.step();
  // The press is shown first, at the place where the finger landed; the move and the lift wait for
  // the next step.
  EXPECT_TRUE(touch.pressed && touch.held && !touch.released);
  EXPECT_EQ(touch.overlay, (Vec2{10, 20}));
  driver.step();
  EXPECT_TRUE(!touch.pressed && !touch.held && touch.released);
  // With the finger up, a move must not shift the touch from where it was lifted.
  driver.hand().move({99, 99}, 3);
  driver.step();
  EXPECT_FALSE(touch.released);
  EXPECT_EQ(touch.overlay, (Vec2{30, 40}));
}

// Else a control made where one finger lands as another lifts could be worked at once, and make another.
TEST_F(WorldTest, WhatIsMadeDuringAFrameSeesItsTouchesWithoutTheirPressesAndReleases) {
  driver.hand().down({10, 20}, 1);
  driver.step();
  // In the coming frame finger 0 lands and finger 1 lifts, while the witness's deed makes the
  // rock.
  driver.hand().down({30, 40}, 0);
  driver.hand().up(1);
  driver.game().input().turnWheel(2);
  const Instance* made = nullptr;
  witness("a").once = [&] { made = &driver.world().spawn("rock", 0, 0, 0); };
  driver.step();
  // The witness was there before the frame and sees the press, the release and the wheel. The rock
  // made during it sees finger 0 as held and in its true place, but none of those three events.
  const Input& live = witness("a").input();
  ASSERT_TRUE(made && live.touch(0).pressed && live.touch(1).released && live.wheel() == 2);
  const Input& settled = made->input();
  EXPECT_TRUE(!settled.touch(0).pressed && settled.touch(0).held && !settled.touch(1).released);
  EXPECT_EQ(settled.touch(0).overlay, (Vec2{30, 40}));
  EXPECT_EQ(settled.wheel(), 0);
  driver.hand().up(0);
  driver.step();
  // From the next frame on, the rock is told of releases like the others.
  EXPECT_TRUE(made->input().touch(0).released);
}

TEST_F(WorldTest, PlayersHaveNoKeyButBack) {
  Input& input = driver.game().input();
  input.keyDown(Key::back);
  input.keyDown(letterKey('R'));
  driver.step();
  EXPECT_TRUE(input.key(Key::back).pressed);
  EXPECT_FALSE(input.key(letterKey('R')).held);
}

TEST_F(WorldTest, ShapesFollowScaleMirroringAndRotation) {
  // An L that reaches right and down from its origin.
  Instance& piece = rock({100, 100}, Shape::parse("polygon 0,0 40,0 40,10 10,10 10,40 0,40; circle 60 0 5"));
  // `exact` is the answer of the outline itself and `byBox` that of the box around it, here 100 to
  // 165 across and 95 to 140 down at scale 1.
  struct Case {
    double xscale, angle;
    Shape probe;
    bool exact, byBox;
  };
  // The point (130, 130) lies in the notch of the L, inside the box only; a circle of radius 21
  // there reaches the arm 20 away. At xscale -1 the point 35 right of the origin moves to 35 left,
  // x = 65. At xscale 2 the circle becomes an ellipse of 10 by 5 around (220, 100), so (229, 100)
  // hits and (220, 107) misses. At 90 degrees right turns to up: (35, 5) from the origin becomes
  // (5, -35), the point (105, 65).
  const std::vector<Case> cases{
      {1, 0, Vec2{135, 105}, true, true},
      {1, 0, Vec2{130, 130}, false, true},
      {1, 0, Circle{{130, 130}, 21}, true, true},
      {1, 0, Line{{120, 120}, {150, 120}}, false, true},
      {1, 0, Line{{90, 120}, {150, 120}}, true, true},
      {1, 0, Rect{0, 0, 300, 300}, true, true},
      {1, 0, Rect{102, 102, 104, 104}, true, true},
      {-1, 0, Vec2{135, 105}, false, false},
      {-1, 0, Vec2{65, 105}, true, true},
      {2, 0, Vec2{229, 100}, true, true},
      {2, 0, Vec2{220, 107}, false, true},
      {1, 90, Vec2{105, 65}, true, true},
      {1, 90, Vec2{100, 36}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases.data());
    piece.xscale = c.xscale;
    piece.angle = c.angle;
    EXPECT_EQ(piece.meets(c.probe), c.exact);
    EXPECT_EQ(piece.boxMeets(c.probe), c.byBox);
  }
}

TEST_F(WorldTest, TheIndexAnswersAsTheWholeCrowdDoes) {
  Random random(5);
  const auto somewhere = [&] { return Vec2{random.real(-300, 300), random.real(-300, 300)}; };
  for (int i = 0; i < 150; ++i) rock(somewhere(), Circle{{}, random.real(5, 40)});
  const auto rocks = driver.world().all("rock");
  const ShapeIndex<Instance> index(rocks);
  for (int i = 0; i < 500; ++i) {
    const Circle probe{somewhere(), 15};
    // Where several rocks overlap the probe, the index must name the same one as the plain search,
    // not just some hit.
    ASSERT_EQ(index.hit(probe), rocks.hit(probe));
  }
  Instance& far = rock({900, 900}, Circle{{}, 5});
  // The crowd's centres stay within 300 of the origin on each axis, so the far rock is the
  // nearest, found through its parent kind.
  EXPECT_EQ(driver.world().all("thing").nearest({800, 800}), &far);
  // An instance does not hit itself, and no other rock is near.
  EXPECT_EQ(driver.world().all("rock").hit(far), nullptr);
}

TEST_F(WorldTest, APathIsFollowedFromWhereTheInstanceStandsAndRoundAgain) {
  const Path square({{50, 50}, {150, 50}, {150, 150}, {50, 150}}, false);
  Instance &forward = rock({10, 10}, {}), &backward = rock({10, 10}, {});
  forward.path = PathRun{&square, forward.position(), 2};
  backward.path = PathRun{&square, backward.position(), -2};
  driver.step(275);
  // 275 steps of 2 make 550, one round of 400 and 150 more: 100 along the top and 50 down, to
  // (150, 100). The path is shifted by -40 on both axes to start at (10, 10), which gives (110,
  // 60). Backwards, the same 150 go down the left side and along the bottom to (100, 150), shifted
  // to (60, 110).
  EXPECT_NEAR(distance(forward.position(), {110, 60}), 0, 1e-6);
  EXPECT_NEAR(distance(backward.position(), {60, 110}), 0, 1e-6);
}

TEST_F(WorldTest, SoundsAreTimedInFramesAndLoopsKeepTheirPosition) {
  Audio& audio = driver.game().audio();
  const Voice click = audio.play("sound_click"), music = audio.loop("sound_musica_casa");
  // The click is still sounding, so this starts no second one.
  audio.playOnce("sound_click");
  EXPECT_EQ(driver.heard("sound_click"), 1);
  audio.setPosition(music, sharedAssets().sound("sound_musica_casa").seconds - 1);
  driver.step(180);
  EXPECT_FALSE(audio.isPlaying(click));
  // 180 frames are 3 seconds: one to the end of the loop and two from its start.
  EXPECT_NEAR(audio.position(music), 2, 1e-6);
  audio.stop("sound_musica_casa");
  EXPECT_TRUE(audio.playing().empty());
}

TEST_F(WorldTest, TheVideoPausesTheGameAndLeavingItEarlyGivesNoAnswer) {
  class Viewer : public Instance {
   public:
    void update() override { ++frames; }
    void videoAnswered(const VideoAnswer& answer) override { answers.push_back(answer.type); }
    int frames = 0;
    Log answers;
  };
  const Viewer& viewer = driver.world().spawnAs<Viewer>("rock", 0, 0, 0);
  RewardedVideo& video = driver.game().device().video;
  video.start("app");
  for (const bool leave : {true, false}) {
    // Loaded anew each round, as a video is good for one showing.
    video.load("unit");
    video.show();
    const int frames = viewer.frames;
    driver.step(RewardedVideo::kLength - 10);
    // The viewer's update has not run at all while the video plays.
    EXPECT_EQ(viewer.frames, frames);
    if (leave) driver.key(Key::back);
    // Ten steps reach the end of the video and ten pass beyond it, so an answer after an early
    // leave would have had time to arrive.
    driver.step(20);
    EXPECT_EQ(viewer.answers, leave ? Log{} : Log{"rewardedvideo_watched"});
    EXPECT_EQ(video.status(), "Not Ready");
  }
}

}  // namespace
}  // namespace zorvi
