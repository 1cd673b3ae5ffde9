#include "games/station/station.h"

namespace zorvi {

void addStation(Content& /*content*/) {}

}  // namespace zorvi
