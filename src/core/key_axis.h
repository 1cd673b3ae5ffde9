#pragma once

#include "platform/input/input.h"

namespace zorvi {

// -1 or 1 while one of two letter keys is held.
inline double keyAxis(const Input& input, char less, char more) {
  return int(input.key(letterKey(more)).held) - int(input.key(letterKey(less)).held);
}

}  // namespace zorvi
