#pragma once

#include <optional>

namespace zorvi {

// Dates are days since 1970-01-01 UTC, with the time of day as the fraction.
inline constexpr double kMinutesPerDay = 24 * 60;

// The minutes from one date to another; 0 when `from` is the later one.
constexpr double minutesBetween(double from, double to) {
  return to > from ? (to - from) * kMinutesPerDay : 0;
}

// The wall clock: the machine's, or one that stands at a given date until it is moved.
class Clock {
 public:
  explicit Clock(std::optional<double> standingAt) : standingAt_(standingAt) {}

  double now() const;
  void move(double minutes) { movedMinutes_ += minutes; }

 private:
  std::optional<double> standingAt_;
  double movedMinutes_ = 0;
};

}  // namespace zorvi
