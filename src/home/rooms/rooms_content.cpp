#include "home/rooms/rooms_content.h"

namespace zorvi {

void addHomeRooms(Content& /*content*/) {}

}  // namespace zorvi
