#include "games/candy/candy.h"

namespace zorvi {

void addCandy(Content& /*content*/) {}

}  // namespace zorvi
