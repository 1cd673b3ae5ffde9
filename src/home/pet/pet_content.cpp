#include "home/pet/pet_content.h"

namespace zorvi {

void addPet(Content& /*content*/) {}

}  // namespace zorvi
