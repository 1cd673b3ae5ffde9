#pragma once

#include <string>

#include "platform/game.h"
#include "platform/skeleton/skeleton.h"

namespace zorvi {

// Gives a man of the station or the street his skin, hair and coat by chance. Hands go with the head and
// sleeves with the coat: their attachments share an ending.
inline void dressTownsman(Skeleton& man, Random& random) {
  const std::string skin = random.choose({"", "", "", "2", "4"});
  for (const char* slot : {"cabezareal", "manoiz", "manoder"}) man.setAttachment(slot, slot + skin);
  man.setAttachment("bone5", random.choose({"pelo1", "pelo2", "pelo3", "pelo4"}));
  const std::string coat = random.choose({"", "", "", "2", "3", "4", "5"});
  for (const char* slot : {"cuerpo", "brazoiz", "brazoder"}) man.setAttachment(slot, slot + coat);
}

}  // namespace zorvi
