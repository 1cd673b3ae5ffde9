/*
 * Gathers the home rooms into one `Content`: the `camara` kind is registered directly, and the
 * rest comes from each part's own add function, so a new part needs its call in this list.
 */
#include "home/rooms/rooms_content.h"

#include "home/rooms/bath.h"
#include "home/rooms/bedroom.h"
#include "home/rooms/camara.h"
#include "home/rooms/doors.h"
#include "home/rooms/games_room.h"
#include "home/rooms/hud.h"
#include "home/rooms/kitchen.h"
#include "home/rooms/potion_effect.h"
#include "home/rooms/scenery.h"
#include "home/rooms/tutorial.h"

namespace zorvi {

void addHomeRooms(Content& content) {
  content.addKinds({{"camara", "", "", behaviour<camara>()}});
  addBars(content);
  addDoors(content);
  addScenery(content);
  addBedroom(content);
  addKitchen(content);
  addPotionEffect(content);
  addBath(content);
  addGamesRoom(content);
  addTutorial(content);
}

}  // namespace zorvi
