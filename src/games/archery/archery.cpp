#include "games/archery/archery.h"

namespace zorvi {

void addArchery(Content& /*content*/) {}

}  // namespace zorvi
