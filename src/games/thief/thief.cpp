#include "games/thief/thief.h"

namespace zorvi {

void addThief(Content& /*content*/) {}

}  // namespace zorvi
