#include "platform/skeleton/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/math/geometry.h"

namespace zorvi {
namespace {

constexpr std::pair<std::string_view, Easing> kEasingNames[] = {
    {"smooth", Easing::smooth}, {"linear", Easing::linear}, {"in", Easing::in},     {"out", Easing::out},
    {"back", Easing::back},     {"bounce", Easing::bounce}, {"step", Easing::step},
};

// Makes `back` overshoot by a tenth of the way.
constexpr double kOvershoot = 1.7;

// A fall onto the key and two hops off it, each lasting half as long as the flight before.
double bounced(double t) {
  constexpr double kFall = 0.4;
  const double time = t / kFall;
  const auto hop = [&](double top, double halfTime) {
    return 1 - halfTime * halfTime + (time - top) * (time - top);
  };
  if (time < 1) return time * time;
  return time < 2 ? hop(1.5, 0.5) : hop(2.25, 0.25);
}

// The share of the way that is done after the share `t` of the time.
double eased(Easing easing, double t) {
  const double left = 1 - t;
  switch (easing) {
    case Easing::smooth:
      return t * t * (3 - 2 * t);
    case Easing::linear:
      return t;
    case Easing::in:
      return t * t;
    case Easing::out:
      return 1 - left * left;
    case Easing::back:
      return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case Easing::bounce:
      return bounced(t);
    case Easing::step:
      break;
  }
  return 0;
}

}  // namespace

std::optional<Easing> easingNamed(std::string_view name) {
  for (const auto& [known, easing] : kEasingNames) {
    if (known == name) return easing;
  }
  return std::nullopt;
}

double Curve::at(double frame) const {
  const auto next = std::ranges::find_if(keys, [&](const Key& key) { return below(frame, key.frame); });
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  const double t = std::max(0.0, (frame - last.frame) / (next->frame - last.frame));
  return std::lerp(last.value, next->value, eased(next->easing, t));
}

}  // namespace zorvi
