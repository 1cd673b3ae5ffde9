/*
 * Builds the stair segment by segment ahead of the pet and hands out its steps from the bottom up.
 * The queue holds the steps not yet fixed, lowest first, and only its front is ever made active.
 * Fixing that one removes it and wakes the next, so there is no more than one step to judge at a
 * time.
 */
#include "games/stairs/staircase.h"

namespace zorvi::stairs {
namespace {

constexpr int kFixedAtStart = 4, kMostSteps = 200;
constexpr double kTread = 29, kRise = 13;
constexpr double kClimbPerSegment = 610;

// One straight run of steps. The foot is the place of its first step, and facing gives the
// direction of climb, 1 to the right and -1 to the left.
struct Flight {
  Vec2 foot;
  double facing, depth;
  std::string_view picture;
};
constexpr Flight kFlights[] = {
    {{100, 502}, 1, -1, "spr_j4_rejaclara"},
    {{361, 358}, -1, -1, "spr_j4_rejaclara"},
    {{100, 200}, 1, -2, "spr_j4_rejaoscura"},
    {{361, 40}, -1, -2, "spr_j4_rejaoscura"},
};

// The pieces that carry the pet through its turns.
constexpr Vec3 kLandings[] = {{400, 400, -1}, {60, 255, -1}, {400, 98, -2}, {400, 60, -2}, {60, -65, -2}};

// What is seen of the landings, behind the pet. Each stands where its floor meets the flight.
struct Balcony {
  Vec2 at;
  double facing;
  std::string_view picture;
};
constexpr double kBalconyDepth = 1;
constexpr Balcony kFirstBalcony{{86, 510}, -1, "spr_j4_rellanoclaro"};
constexpr Balcony kBalconies[] = {
    {{375, 393}, 1, "spr_j4_rellanoclaro"}, {{375, 379}, 1, "spr_j4_repisaclara"},
    {{86, 249}, -1, "spr_j4_rellanoclaro"}, {{375, 91}, 1, "spr_j4_rellanooscuro"},
    {{375, 39}, 1, "spr_j4_repisaoscura"},  {{86, -69}, -1, "spr_j4_rellanooscuro"},
};

void makeBalcony(World& world, const Balcony& balcony, Vec2 up) {
  const Vec2 at = balcony.at + up;
  world.spawn({"obj4_rellano", at.x, at.y, kBalconyDepth, kStepScale * balcony.facing, kStepScale})
      .setSprite(balcony.picture);
}

}  // namespace

void Staircase::grow(World& world, double petHeight) {
  // With one segment built, the next is due when the pet gets above its placed height, with two
  // when it is 610 above it.
  if (petHeight >= kPetPlacedHeight - kClimbPerSegment * (distanciarejas_ - 1)) return;
  // Puts the segment off while 200 steps exist; later calls try again.
  if (world.all<obj4_rejaclara>().count() >= kMostSteps) return;
  buildSegment(world);
  // Needed when the queue had run dry. If the front step is already active, this changes nothing.
  activateNext();
  // Counted only after buildSegment(), which takes the old count as its height. What follows is
  // for the first segment alone.
  if (++distanciarejas_ > 1) return;
  makeBalcony(world, kFirstBalcony, {});
  // Gives the pet four fixed steps to start on and leaves the fifth active.
  for (int i = 0; i < kFixedAtStart; ++i) fixActive(0);
}

void Staircase::buildSegment(World& world) {
  const Vec2 up{0, -kStorey * distanciarejas_};
  for (const Flight& flight : kFlights) {
    for (int i = 0; i < kStepsPerFlight; ++i) {
      // Step 3 of the first flight lies at 187, 463, and step 3 of the second, which runs left, at
      // 274, 319.
      const Vec2 at = flight.foot + up + Vec2{kTread * flight.facing, -kRise} * i;
      auto& step = world.spawn<obj4_rejaclara>(at.x, at.y, flight.depth, miNumero_++, flight.facing);
      step.setSprite(flight.picture);
      // Queued in the order of climbing, which is what makes the front the lowest.
      reja_.emplace_back(step);
    }
  }
  for (const Vec3& landing : kLandings) makeLandingPiece(world, Vec2{landing.x, landing.y} + up, landing.z);
  for (const Balcony& balcony : kBalconies) makeBalcony(world, balcony, up);
}

// Null when the queue is empty or its front is in another state, so callers must test it.
obj4_rejaclara* Staircase::active() const {
  obj4_rejaclara* lowest = reja_.empty() ? nullptr : reja_.front().get();
  return lowest && lowest->state() == obj4_rejaclara::State::active ? lowest : nullptr;
}

void Staircase::fixActive(double belowRest) {
  // Expects a step at the front: judgeTap() makes sure through active(), grow() by building first.
  reja_.front()->fix(belowRest);
  reja_.pop_front();
  activateNext();
}

void Staircase::activateNext() {
  obj4_rejaclara* lowest = reja_.empty() ? nullptr : reja_.front().get();
  if (lowest && lowest->state() == obj4_rejaclara::State::waiting) lowest->activate();
}

}  // namespace zorvi::stairs
