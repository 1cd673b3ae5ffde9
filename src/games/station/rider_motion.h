#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/geometry.h"

namespace zorvi::station {

// How the rider flies, dives and bounces. It is a plain value, so a copy can be flown ahead.
// A frame is `fly`, then any dive, bounces and crash, then `meetFloor`.
class RiderMotion {
 public:
  RiderMotion() = default;
  // Each better broom falls more gently.
  RiderMotion(Vec2 start, std::optional<int> broom);

  void fly();
  void dive();
  void bounceOnSuitcase();
  void bounceOnLid();
  // After a crash suitcases bounce no more, and the next contact with the floor is the last.
  void crash();
  // Between two bounces on luggage the floor throws the rider up twice; the third contact is the last.
  void meetFloor();

  Vec2 position() const { return position_; }
  // What the rider touches things with. It does not tilt.
  Rect box() const;
  double impulsox() const { return impulsox_; }
  double impulsoy() const { return impulsoy_; }
  bool onFloor() const;
  bool crashed() const { return chocorojo_; }
  bool murio() const { return murio_; }
  // The dead rider has slid to a stop.
  bool stopped() const { return murio_ && impulsox_ == 0; }

 private:
  enum class Floor : std::uint8_t { untouched, firstContact, leftOnce, secondContact, leftTwice };

  void bounce(double lift, double push, double topSpeed);

  Vec2 position_;
  double impulsox_ = 10, impulsoy_ = -20;
  double velcaidaescoba_ = 0.5;  // what a fall gains in a frame
  Floor floor_ = Floor::untouched;
  bool diving_ = false, chocorojo_ = false, murio_ = false;
};

}  // namespace zorvi::station
