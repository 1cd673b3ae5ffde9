// A value keyed over the frames of an animation.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zorvi {

// How a value travels to a key.
enum class Easing { smooth, linear, in, out, back, bounce, step };

std::optional<Easing> easingNamed(std::string_view name);

struct Curve {
  struct Key {
    double frame = 0;
    double value = 0;
    Easing easing = Easing::smooth;
  };

  // At least one, in order of frame.
  std::vector<Key> keys;

  // Before the first key and after the last, that key holds.
  double at(double frame) const;
};

}  // namespace zorvi
