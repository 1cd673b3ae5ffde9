/*
 * Holds the numbered trap patterns of the forest run and lays one of them ahead of the runner.
 * Each entry joins a ready placement, which fixes a trap's kind, height, depth and size, with a
 * distance and a starting frame. layPattern copies the entry, fills in the x, spawns the trap and
 * sets its frame; a circular saw also gets its rails and base.
 */
#include "games/forest/patterns.h"

#include <array>
#include <vector>

namespace zorvi::forest {
namespace {

// How each trap stands; a pattern gives the x.
const Placement kPress{"obj0_prensa_metalica", 0, 430, -7};
const Placement kSaw{"obj0_cierra", 0, 320, -6, 0.7, 0.7};
const Placement kBall{"obj0_bola_acero", 0, 410, -7, 1.5, 1.5};
const Placement kSmallBall{"obj0_bola_acero", 0, 380, -7};
// The negative xscale turns the picture round.
const Placement kMirroredBall{"obj0_bola_acero", 0, 380, -7, -1};
const Placement kMallet{"obj0_mazo", 0, 370, -7};
const Placement kSpatula{"obj0_espatula2", 0, 480, -7};
const Placement kBigSpatula{"obj0_espatula2", 0, 600, -7, 2, 2};
const Placement kCircularSaw{"obj0_cierracircular", 0, -100, -8};

// No real frame is negative, so this can stand for a random one.
constexpr double kAnyFrame = -1;

// The placement's own x is overwritten when the pattern is laid; only the offset counts. An entry
// without a frame starts at 0.
struct Entry {
  Placement trap;
  double offset = 0, frame = 0;
};
using Pattern = std::vector<Entry>;

// It must be defined before kPatterns, which copies it. It fills four of the numbers, 10 and 25 to
// 27, so an even draw over all numbers would bring it four times as often as a pattern listed
// once.
const Pattern kSawAndBall{{kCircularSaw, 1200}, {kBall, 1800, kAnyFrame}};

// clang-format off
const std::array<Pattern, kPatternCount> kPatterns{{
    /*  0 */ {{kPress, 1000}, {kPress, 1500}, {kSaw, 1800}},
    /*  1 */ {{kBall, 1000, kAnyFrame}, {kPress, 1500}},
    /*  2 */ {{kPress, 1000}, {kCircularSaw, 1300},
              {kSpatula, 1800, 30}, {kSpatula, 1900, 15}, {kSpatula, 2000}},
    /*  3 */ {{kMallet, 1000, 90}, {kMallet, 1400, 60}, {kSpatula, 1900, 15}, {kSpatula, 2000, 30}},
    /*  4 */ {{kSaw, 1000}, {kSaw, 1500}, {kPress, 2000}},
    /*  5 */ {{kSaw, 1000}, {kCircularSaw, 1500}},
    /*  6 */ {{kSaw, 1000}, {kBall, 1800, kAnyFrame}},
    /*  7 */ {{kSaw, 1000}, {kMallet, 1300, kAnyFrame}, {kBigSpatula, 1900, 45}, {kBigSpatula, 2100}},
    /*  8 */ {{kSaw, 1000}, {kSpatula, 1500, 15}, {kSpatula, 1600, 30}, {kSpatula, 1700, 45}},
    /*  9 */ {{kSaw, 1000}, {kSpatula, 1500, 45}, {kSpatula, 1600, 30}, {kSpatula, 1700, 15}},
    /* 10 */ kSawAndBall,
    /* 11 */ {{kBall, 1000, kAnyFrame}, {kBall, 1800, kAnyFrame}},
    /* 12 */ {{kBall, 1000, kAnyFrame}, {kSmallBall, 1800}},
    /* 13 */ {{kBall, 1000, kAnyFrame}, {kMallet, 1800, kAnyFrame}},
    /* 14 */ {{kBall, 1000, kAnyFrame}, {kSpatula, 1800, 45}, {kSpatula, 1900, 30}, {kSpatula, 2000, 15}},
    /* 15 */ {{kBall, 1000, kAnyFrame}, {kSpatula, 1800, 15}, {kSpatula, 1900, 30}, {kSpatula, 2000, 45}},
    /* 16 */ {{kBall, 1000}, {kSpatula, 1800, 45}, {kSpatula, 1900, 30}, {kSpatula, 2000, 45}},
    /* 17 */ {{kBall, 1000}, {kBigSpatula, 1600, 45}, {kBigSpatula, 1900}},
    /* 18 */ {{kSmallBall, 1000}, {kSmallBall, 1300}, {kPress, 1800}},
    /* 19 */ {{kSmallBall, 1000}, {kMirroredBall, 1600}},
    /* 20 */ {{kSpatula, 1000, 60}, {kSpatula, 1100, 45}, {kSpatula, 1200, 30}, {kSpatula, 1300, 15},
              {kSpatula, 1400}, {kSpatula, 1800, 45}, {kSpatula, 1900}},
    /* 21 */ {{kBigSpatula, 1000}, {kBigSpatula, 1200, 15}, {kBigSpatula, 1400, 30},
              {kBigSpatula, 1600, 45}, {kBigSpatula, 1800, 60}},
    /* 22 */ {{kSpatula, 1000}, {kSpatula, 1100}, {kSpatula, 1500, 27}, {kSpatula, 1600, 27},
              {kSpatula, 1900}, {kSpatula, 2000}},
    /* 23 */ {{kSpatula, 1000}, {kSpatula, 1100}, {kSpatula, 1200, 27}, {kSpatula, 1300, 27},
              {kSpatula, 1400}, {kSpatula, 1500}},
    /* 24 */ {{kBigSpatula, 1000}, {kBigSpatula, 1100, 15}, {kBigSpatula, 1200},
              {kBigSpatula, 1300, 45}, {kBigSpatula, 1400, 45}},
    /* 25 */ kSawAndBall,
    /* 26 */ kSawAndBall,
    /* 27 */ kSawAndBall,
    /* 28 */ {{kCircularSaw, 1200}, {kCircularSaw, 1600}},
}};
// clang-format on

// A circular saw rides between two rails, one on each side of the path.
void layMount(World& world, double x) {
  // The saw's depth of -8 falls between the -9 of these rails and the -5 of the others, so it is
  // drawn between them. The pieces stand 80 apart from 0 to 320, with one more at the foot.
  for (const double y : {340, 320, 240, 160, 80, 0}) world.spawn("obj0_soporte", x, y, -9);
  for (const double y : {327, 320, 240, 160, 80, 0}) world.spawn("obj0_soporte2", x - 15, y, -5);
  world.spawn("obj0_basecierra1", x - 9, 383, -10);
  world.spawn("obj0_basecierra2", x - 17, 384, -5);
}

}  // namespace

// A number outside the table makes at throw std::out_of_range. Offsets start at 1000: with the
// runner at 4000, pattern 0 puts presses at 5000 and 5500 and a saw at 5800.
void layPattern(Game& game, int number, double runnerX) {
  // Each entry is taken by value, so that x can be changed without touching the shared table.
  for (auto [placement, offset, frame] : kPatterns.at(number)) {
    placement.x = runnerX + offset;
    Instance& trap = game.world().spawn(placement);
    // The frame is set after spawning because the random choice needs the trap's own frame count.
    trap.setFrame(frame == kAnyFrame ? game.random().real(0, trap.frameCount()) : frame);
    // The mount is added here, at the saw's x, so patterns list just the saw.
    if (placement.kind == kCircularSaw.kind) layMount(game.world(), placement.x);
  }
}

}  // namespace zorvi::forest
