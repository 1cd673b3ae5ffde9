#include "games/forest/forest.h"

namespace zorvi {

void addForest(Content& /*content*/) {}

}  // namespace zorvi
