#include "games/stairs/stairs.h"

namespace zorvi {

void addStairs(Content& /*content*/) {}

}  // namespace zorvi
