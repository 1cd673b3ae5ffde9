/*
 * Checks the stages themselves: that their objects match the table of summaries, stay in view,
 * keep clear of each other and can be won with three stars. The summary test turns the loaded
 * world into short texts, so that a difference reads plainly in the failure message. The layout
 * test samples the whole path of a moving object, as its place at one moment would prove little.
 * Two further tests cover the movers' starting places and the developer's copy of a stage.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

#include "games/archery/stage_load.h"
#include "games/archery/stage_objects.h"
#include "stage_summaries.h"
#include "support/archery_game.h"

namespace zorvi::archery {
namespace {

// The order here is the order of the codes in StageSummary::objects, so moving a line breaks the
// comparison with the table.
const std::vector<std::pair<std::string_view, std::string>> kCodes{
    {kBoard, "B1"}, {kPaintedBoard, "B2"}, {kTargetApple, "TA"}, {kPinkApple, "PA"},    {kBlueApple, "LA"},
    {kTrunk, "TR"}, {kBrokenTrunk, "BT"},  {kPortal, "PO"},      {kPortalPartner, "PP"}};

template <class... Parts>
std::string text(const Parts&... parts) {
  // A stream's default of six significant digits keeps numbers as short as the table writes them,
  // such as -37.62 or 0.5.
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

template <class List>
std::string joined(const List& items, std::string_view separator) {
  std::string all;
  // The separator goes in only once there is text before it, so an empty list gives an empty
  // string, as in table rows without movers.
  for (const std::string& item : items) all += text(all.empty() ? "" : separator, item);
  return all;
}

// An object's shape at points all along its path.
std::vector<Shape> sweep(const Instance& object) {
  if (!object.path) return {object.shape()};
  constexpr int kPoints = 24;
  std::vector<Shape> shapes;
  shapes.reserve(kPoints);
  // The points run from 0 to 23/24 of the path; the very end isn't sampled.
  for (int i = 0; i < kPoints; ++i) {
    // The shift leads from where the object is now to the sampled point. An object already a
    // quarter along its path gets a shift of zero at i = 6, so its starting place doesn't affect
    // the result.
    shapes.push_back(object.shape().moved(
        object.path->start + object.path->path->offsetAt(double(i) / kPoints) - object.position()));
  }
  return shapes;
}

bool canMeet(const Instance& one, const Instance& other) {
  // Places are compared without regard to time: two movers whose paths cross count as meeting even
  // if they would pass the crossing at different moments. The other object's shapes are worked out
  // once, outside the loop.
  const std::vector<Shape> others = sweep(other);
  return std::ranges::any_of(sweep(one), [&](const Shape& shape) {
    return std::ranges::any_of(others, [&](const Shape& second) { return shape.meets(second); });
  });
}

TEST(ArcheryStages, EachMatchesItsSummary) {
  ArcheryGame game;
  for (int stage = 1; stage <= kLastStage; ++stage) {
    SCOPED_TRACE(stage);
    const StageSummary& wanted = kStageSummaries.at(stage - 1);
    game.play(stage);
    EXPECT_EQ(game.control().j1Arco, wanted.bowTier);
    EXPECT_EQ(game.one("obj1_arco").skeleton().attachment("arco"), text("arco", wanted.bowTier));
    EXPECT_NEAR(game.world().camera->eye.z, std::min(-500.0, -445 - (wanted.farthestX - 800) / 2), 0.03);

    std::vector<std::string> objects;
    std::multiset<std::string> moving;
    std::set<std::string> angles, scales;
    for (const auto& [kind, code] : kCodes) {
      if (game.count(kind) > 0 && kind != kPortalPartner)
        objects.push_back(text(code, ' ', game.count(kind)));
      for (const Instance& one : game.world().all(kind)) {
        // The reference is bound for still objects too, but the motion is read only when there is
        // a path.
        const auto& motion = dynamic_cast<const obj1_PadreObjetos&>(one).motion;
        if (one.path) moving.insert(text(code, " p", int(motion->miPath), ' ', one.path->speed));
        if (one.angle != 0) angles.insert(text(code, ' ', one.angle));
        if (one.xscale != 1) {
          scales.insert(text(code, ' ', one.xscale, one.xscale == one.yscale ? "" : text('x', one.yscale)));
        }
      }
    }
    EXPECT_EQ(joined(objects, " "), wanted.objects);
    EXPECT_EQ(joined(moving, ", "), wanted.moving);
    EXPECT_EQ(joined(angles, ", "), wanted.angles);
    EXPECT_EQ(joined(scales, ", "), wanted.scales);

    // The stage is laid out once more for the measurement, so the objects of the played one must
    // go first; otherwise farthestX would see both sets.
    game.world().all("obj1_PadreObjetos").destroy();
    etapasj1(game.world(), stage);
    EXPECT_NEAR(farthestX(game.world()), wanted.farthestX, 0.05);
  }
}

TEST(ArcheryStages, ObjectsStayInViewAndOutOfEachOther) {
  constexpr int kJugglingStage = 17;  // whose boards cross on purpose
  ArcheryGame game;
  for (int stage = 1; stage <= kLastStage; ++stage) {
    game.play(stage);
    game.step(89);  // the camera has swayed farthest to the left
    std::vector<const Instance*> seen;
    for (const Instance& object : game.world().all("obj1_PadreObjetos")) {
      if (object.alpha == 0) continue;
      SCOPED_TRACE(text("stage ", stage, ": ", object.kindName(), " at ", object.x, ", ", object.y));
      // A trunk of any kind that has no path. Such a trunk may reach past the edge of the view or
      // touch another one, so only its position is checked against the screen.
      const auto isWall = [](const Instance& one) { return !one.path && one.kindName().starts_with(kTrunk); };
      for (const Shape& shape : sweep(object)) {
        const Rect box = isWall(object) ? Rect::around(object.position(), 0) : shape.bounds();
        for (const Vec2 corner : {Vec2{box.left, box.top}, Vec2{box.right, box.bottom}}) {
          // Being an ASSERT, the first point out of view ends the whole test, while objects that
          // meet are reported and the loop goes on.
          ASSERT_TRUE(Rect::sized(0, 0, 854, 480).contains(game.world().onScreen(object, corner)));
        }
      }
      // Comparing with the earlier objects only checks each pair once.
      for (const Instance* other : seen) {
        if (stage == kJugglingStage || (isWall(object) && isWall(*other))) continue;
        EXPECT_FALSE(canMeet(object, *other)) << other->kindName() << " at " << other->x << ", " << other->y;
      }
      seen.push_back(&object);
    }
  }
}

class ArcheryPlayer : public testing::TestWithParam<int> {};

TEST_P(ArcheryPlayer, WinsEveryStageWithThreeStars) {
  // One game goes through all the stages in turn; the parameter is its seed, so the stages are won
  // under two different runs of chance.
  ArcheryGame game({}, GetParam());
  for (int stage = 1; stage <= kLastStage; ++stage) {
    game.play(stage);
    game.autoPlay(5000);
    EXPECT_EQ(game.storedStars(stage), 3) << "stage " << stage;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArcheryPlayer, testing::Values(1, 2));

TEST(ArcheryStages, MoversStartAnywhereAndCarryTheirPlates) {
  ArcheryGame game;
  game.play(2);
  const Vec2 firstStart = game.one(kPaintedBoard).position();
  game.play(2);
  EXPECT_NE(game.one(kPaintedBoard).position(), firstStart);
  game.step(30);
  const Vec2 board = game.one(kPaintedBoard).position();
  // The plate must still be exactly 40 to the right of its board after 30 steps of movement.
  EXPECT_NEAR(distance(game.one("obj1_objetivoAtras").position(), board + Vec2{40, 0}), 0, 1e-9);
}

TEST(ArcheryStages, DeveloperKeyCopiesTheStageAsTableRows) {
  SavedGame game("room_j1_menu", {}, [](DriveOptions& options) { options.game.developer = true; });
  // The stage is chosen before the room is entered. Its summary tells the same as the rows
  // expected below: "PO p0 2" is the ring at speed 2, "PP p2 3" the rising path at speed 3.
  etapa(game.game(), *levelForm().stages) = 36;
  game.enter("room_j1");
  game.key(letterKey('G'));
  EXPECT_THAT(game.game().device().clipboard,
              testing::HasSubstr("apple(873, 310),\nportal(514, 181).on(ring, 2).to({811, 221}, rising, 3),\n"
                                 "trunk(634, -79).sized(0.4, 1),\n"));
}

}  // namespace
}  // namespace zorvi::archery
