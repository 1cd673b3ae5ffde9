#include "core/core.h"

namespace zorvi {

void addCore(Content& /*content*/) {}

}  // namespace zorvi
