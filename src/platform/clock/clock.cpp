/*
 * Adds the moved minutes, as a fraction of a day, to the base date: 720 minutes add 0.5.
 */
#include "platform/clock/clock.h"

#include <chrono>

namespace zorvi {

double Clock::now() const {
  using Days = std::chrono::duration<double, std::chrono::days::period>;
  const double base =
      standingAt_ ? *standingAt_ : Days(std::chrono::system_clock::now().time_since_epoch()).count();
  return base + movedMinutes_ / kMinutesPerDay;
}

}  // namespace zorvi
