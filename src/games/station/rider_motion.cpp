/*
 * Computes the rider's flight from speeds in pixels a frame, with y growing downwards, so a lift
 * is negative. fly moves by the current speeds and then changes them; dives, bounces and crashes
 * set what the next fly uses. meetFloor carries a state from contact to contact until a bounce on
 * luggage resets it.
 */
#include "games/station/rider_motion.h"

namespace zorvi::station {
namespace {

constexpr double kFloorY = 440;
constexpr double kGravity = 0.5, kTopFall = 15, kDiveSpeed = 20, kCrashFall = 5;
constexpr double kFirstFloorLift = -15, kSecondFloorLift = -8;
// The box of the pet's thumbnail at the rider's scale.
constexpr Rect kBox{-40.5, -54, 40.5, 4.5};

}  // namespace

RiderMotion::RiderMotion(Vec2 start, std::optional<int> broom) : position_(start) {
  // With broom 0 a fall gains 0.45 a frame, and with broom 4 it gains 0.25; without a broom it
  // stays at 0.5.
  if (broom) velcaidaescoba_ = 0.45 - 0.05 * *broom;
}

Rect RiderMotion::box() const {
  return Rect::sized(position_.x + kBox.left, position_.y + kBox.top, kBox.width(), kBox.height());
}

bool RiderMotion::onFloor() const { return above(position_.y, kFloorY); }

void RiderMotion::fly() {
  position_.x += impulsox_;
  if (murio_) {
    // The slide ends on exactly 0, which stopped tests for: 2.2, 1.2, 0.2, 0.
    impulsox_ = above(impulsox_, 1) ? impulsox_ - 1 : 0;
    return;
  }
  position_.y += impulsoy_;
  if (diving_) return;
  if (below(impulsoy_, 0)) {
    impulsoy_ += kGravity;
  } else if (below(impulsoy_, kTopFall)) {
    impulsoy_ += velcaidaescoba_;
  }
}

void RiderMotion::dive() {
  impulsoy_ = kDiveSpeed;
  diving_ = true;
}

void RiderMotion::bounce(double lift, double push, double topSpeed) {
  impulsoy_ = lift;
  diving_ = false;
  floor_ = Floor::untouched;
  if (below(impulsox_, topSpeed)) impulsox_ += push;
}

void RiderMotion::bounceOnSuitcase() { bounce(-17, 0.2, 20); }

void RiderMotion::bounceOnLid() { bounce(-15, 0.5, 35); }

void RiderMotion::crash() {
  impulsoy_ = kCrashFall;
  chocorojo_ = true;
}

void RiderMotion::meetFloor() {
  const bool down = onFloor();
  if (chocorojo_ || floor_ == Floor::leftTwice) {
    murio_ = murio_ || down;
    return;
  }
  if (down) {
    diving_ = false;
    if (floor_ == Floor::untouched) floor_ = Floor::firstContact;
    if (floor_ == Floor::leftOnce) floor_ = Floor::secondContact;
  }
  if (floor_ == Floor::firstContact) {
    // Renewed until the rider is clear of the floor: from 459 the lift leads to 444, still down,
    // and then to 429.
    impulsoy_ = kFirstFloorLift;
    if (!down) floor_ = Floor::leftOnce;
  } else if (floor_ == Floor::secondContact) {
    if (down) impulsoy_ = kSecondFloorLift;
    if (!down) floor_ = Floor::leftTwice;
  }
}

}  // namespace zorvi::station
