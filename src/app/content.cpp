/*
 * Gathers the whole game into one Content: start-up and the shared services, then the parts of the
 * home, then the eight games, each adding to the same object, which the caller gets back.
 */
#include "app/content.h"

#include "core/core.h"
#include "games/archery/archery.h"
#include "games/bubbles/bubbles.h"
#include "games/candy/candy.h"
#include "games/flight/flight.h"
#include "games/forest/forest.h"
#include "games/stairs/stairs.h"
#include "games/station/station.h"
#include "games/thief/thief.h"
#include "home/closet/closet_content.h"
#include "home/pet/pet_content.h"
#include "home/rooms/rooms_content.h"
#include "home/shop/shop_content.h"

namespace zorvi {

Content zorviContent() {
  Content content;
  addCore(content);
  addPet(content);
  addHomeRooms(content);
  addShop(content);
  addCloset(content);
  addForest(content);
  addStation(content);
  addThief(content);
  addFlight(content);
  addStairs(content);
  addArchery(content);
  addCandy(content);
  addBubbles(content);
  // This room has to place obj_Inicial, since inicial() throws when the world holds none.
  content.firstRoom = "room_intro";
  return content;
}

}  // namespace zorvi
