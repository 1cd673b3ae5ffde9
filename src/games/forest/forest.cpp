/*
 * Registers the whole forest game by passing the content to its menu, scenery, traps, puffs and
 * run in turn.
 */
#include "games/forest/forest.h"

#include "games/forest/menu.h"
#include "games/forest/puffs.h"
#include "games/forest/run.h"
#include "games/forest/scenery.h"
#include "games/forest/traps.h"

namespace zorvi {

void addForest(Content& content) {
  forest::addMenu(content);
  forest::addScenery(content);
  forest::addTraps(content);
  forest::addPuffs(content);
  forest::addRun(content);
}

}  // namespace zorvi
