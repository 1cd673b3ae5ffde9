#include "games/stairs/stairs.h"

#include "games/stairs/stair_menu.h"
#include "games/stairs/stair_run.h"

namespace zorvi {

void addStairs(Content& content) {
  addHall(content);
  addSteps(content);
  addStairRun(content);
  addStairMenu(content);
}

}  // namespace zorvi
