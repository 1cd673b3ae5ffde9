#include "games/flight/flight.h"

namespace zorvi {

void addFlight(Content& /*content*/) {}

}  // namespace zorvi
