/*
 * Registers the stair timing game with the content: its hall, steps, run and menu.
 */
#include "games/stairs/stairs.h"

#include "games/stairs/menu.h"
#include "games/stairs/run.h"

namespace zorvi {

void addStairs(Content& content) {
  stairs::addHall(content);
  stairs::addSteps(content);
  stairs::addRun(content);
  stairs::addMenu(content);
}

}  // namespace zorvi
