/*
 * Turns a tap into points, removals and new specials, and applies what lines, blasts and pops
 * touch afterwards. The size of a group selects a row of the prize table, and both the hints and
 * the taps read that row, so a mark on the board agrees with what a tap gives. A special in no
 * group goes off by itself; specials tapped as a group are handed to combine.
 */
#include "games/candy/turn.h"

#include <algorithm>

#include "games/candy/combinations.h"
#include "games/candy/effects.h"
#include "games/candy/scenery.h"

namespace zorvi::candy {
namespace {

// What a tap on a group of at least `size` candies earns.
struct Prize {
  std::size_t size;
  int points;
  Hint special;
};
// Largest first, since the search takes the first row that fits: 8 candies get the bomb row and
// 240 points. The row of size 0 fits any group, so the search cannot come back empty.
constexpr std::array<Prize, 6> kPrizes{{
    {9, 540, Hint::vortex},
    {7, 240, Hint::bomb},
    {5, 120, Hint::line},
    {4, 60, Hint::none},
    {3, 30, Hint::none},
    {0, 0, Hint::none},
}};

// Specials never make another special, and five or more of them earn nothing.
const Prize& prizeFor(const Group& group) {
  const Prize& prize =
      *std::ranges::find_if(kPrizes, [&](const Prize& row) { return group.size() >= row.size; });
  return prize.special != Hint::none && group.front()->isSpecial() ? kPrizes.back() : prize;
}

// The flash is spawned after becomeSpecial has lowered the depth, so that it still lies in front
// of the new special.
void makeSpecial(obj6_dulce& candy, Hint hint) {
  candy.audio().play("sound_j6_crearPoder");
  candy.leavePop();
  if (hint == Hint::line) {
    candy.becomeSpecial(candy.random().choose({Power::horizontal, Power::vertical}));
  } else {
    candy.becomeSpecial(hint == Hint::bomb ? Power::bomba : Power::vortice);
  }
  candy.spawn<obj6_efectoDulces>(candy.x, candy.y, candy.depth - 1);
  for (obj6_bruja& witch : candy.all<obj6_bruja>()) witch.throwPowder(hint != Hint::line);
}

void takeGroup(const Instance& control, obj6_dulce& tapped, const Group& group) {
  control.audio().play("sound_j6_dulces");
  const Prize& prize = prizeFor(group);
  // Read before makeSpecial, which would turn a plain tapped candy into a special and make this
  // true.
  const bool combination = tapped.isSpecial();
  const bool tappedStays = prize.special != Hint::none;
  if (tappedStays) makeSpecial(tapped, prize.special);
  if (prize.points > 0) tapped.award(prize.points, control);
  for (obj6_dulce* member : group) {
    // The tapped candy has become the special. A tapped group of 7 leaves a bomb, and the other
    // six pop.
    if (tappedStays && member == &tapped) continue;
    member->leavePop();
    member->destroy();
  }
  // The position and the group are read after their members were destroyed, so destroyed pieces
  // must stay readable until this returns.
  if (combination) combine(control, tapped.position(), group);
}

}  // namespace

void showHints(const std::vector<Group>& groups) {
  for (const Group& group : groups) {
    const Hint hint = prizeFor(group).special;
    // Groups too small for a special are written as well, which clears their older marks.
    for (obj6_dulce* member : group) member->Dibujar = hint;
  }
}

bool playTap(const Instance& control, obj6_dulce& tapped, const std::vector<Group>& groups) {
  for (const Group& group : groups) {
    if (std::ranges::find(group, &tapped) == group.end()) continue;
    takeGroup(control, tapped, group);
    return true;
  }
  // A lone plain candy or block costs no move.
  if (!tapped.isSpecial()) return false;
  for (obj6_bruja& witch : control.all<obj6_bruja>()) witch.laugh();
  // Comes before the removal, because the power takes its place and depth from the special.
  goOff(tapped);
  tapped.destroy();
  return true;
}

int hitCandies(const Instance& control) {
  if (control.all<SweepingPower>().empty()) return 0;
  int blocks = 0;
  for (obj6_dulce& candy : control.all<obj6_dulce>()) {
    // Asked afresh for each candy, so that a power set off in this pass hits those that follow.
    if (!control.all<SweepingPower>().hit(candy.shape())) continue;
    if (candy.isBlock()) ++blocks;
    candy.award(kPointsPerHit, control);
    // A vortex caught by a sweep goes off here, unlike one struck by a beam.
    if (candy.isSpecial()) {
      goOff(candy);
    } else {
      candy.leavePop();
    }
    candy.destroy();
  }
  return blocks;
}

void clearJelly(const Instance& control) {
  const Instances<SweepingPower> powers = control.all<SweepingPower>();
  const Instances<obj6_muerteDulce> pops = control.all<obj6_muerteDulce>();
  if (powers.empty() && pops.empty()) return;
  for (Instance& jelly : control.all(kJelly)) {
    // Beams are not sweeping powers; they clear jelly through the pop that each struck candy
    // leaves.
    if (powers.hit(jelly.shape()) || pops.hit(jelly.shape())) jelly.destroy();
  }
}

}  // namespace zorvi::candy
