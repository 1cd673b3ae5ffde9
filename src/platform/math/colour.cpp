/*
 * Turns hue, saturation and value into a colour by reading one curve at three places around the
 * hue circle.
 */
#include "platform/math/colour.h"

#include "platform/math/geometry.h"

namespace zorvi {

Colour Colour::hsv(double hue, double saturation, double value) {
  const double sector = wrap(hue / 255, 1) * 6;
  const double depth = std::clamp(saturation / 255, 0.0, 1.0);
  const auto part = [&](double offset) {
    // Hue 85 gives sector 2: red reads 1 and blue 3, both full dips, while green reads 5 and has
    // none.
    const double at = wrap(offset + sector, 6);
    const double dip = std::clamp(std::min(at, 4 - at), 0.0, 1.0);
    return int(std::lround(std::clamp(value, 0.0, 255.0) * (1 - depth * dip)));
  };
  return {part(5), part(3), part(1)};
}

}  // namespace zorvi
