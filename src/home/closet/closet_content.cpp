#include "home/closet/closet_content.h"

namespace zorvi {

void addCloset(Content& /*content*/) {}

}  // namespace zorvi
