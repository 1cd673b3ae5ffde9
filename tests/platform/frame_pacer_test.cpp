/*
 * Feeds the pacer made-up lengths of time and counts the frames it calls due, so no real clock is
 * involved.
 */
#include "platform/desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace zorvi {
namespace {

using Seconds = std::chrono::duration<double>;

TEST(FramePacer, RunsSixtyFramesASecondOnAnyScreen) {
  for (const int refreshRate : {30, 50, 60, 75, 144, 240}) {
    FramePacer pacer;
    int frames = 0;
    for (int i = 0; i < refreshRate * 10; ++i) frames += pacer.framesDue(Seconds(1.0 / refreshRate));
    EXPECT_NEAR(frames, 600, 1) << refreshRate;
  }
}

TEST(FramePacer, RidesOutJitterAndGivesUpAStall) {
  FramePacer pacer;
  pacer.framesDue(Seconds(0));
  // Uneven steps of 1.25 and 0.75 frames still give one each; after a stall of 30 seconds the
  // backlog beyond four frames is dropped.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(pacer.framesDue(FramePacer::Frames(i % 2 ? 0.75 : 1.25)), 1);
  EXPECT_EQ(pacer.framesDue(Seconds(30)), 4);
  EXPECT_EQ(pacer.framesDue(Seconds(0)), 0);
}

}  // namespace
}  // namespace zorvi
