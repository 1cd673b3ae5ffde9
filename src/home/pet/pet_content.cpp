/*
 * Registers the pet, its eye glow and its hunger bubble with their sprites, and queues a set-up
 * step that hands `makeThumbnail` to the core hooks.
 */
#include "home/pet/pet_content.h"

#include "core/inicial.h"
#include "home/pet/pet.h"
#include "home/pet/thumbnail.h"

namespace zorvi {

void addPet(Content& content) {
  content.addKinds({
      {"obj_monito", "", "sprMonito", behaviour<obj_monito>()},
      {"obj_LuzOjos", "", "spr_LuzOjos"},
      {"obj_dialogHambre", "", "spr_dialogHambre"},
  });
  content.setUps.emplace_back([](Game& game) { game.state<CoreHooks>().makeThumbnail = makeThumbnail; });
}

}  // namespace zorvi
