/*
 * Adds the menu's content and then the run's to the same Content.
 */
#include "games/station/station.h"

#include "games/station/menu.h"
#include "games/station/run.h"

namespace zorvi {

void addStation(Content& content) {
  station::addMenu(content);
  station::addRun(content);
}

}  // namespace zorvi
