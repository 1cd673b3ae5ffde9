#include "games/bubbles/bubbles.h"

namespace zorvi {

void addBubbles(Content& /*content*/) {}

}  // namespace zorvi
