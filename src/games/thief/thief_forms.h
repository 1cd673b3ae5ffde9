// The thief game's tables for the run-game frame.
#pragma once

#include "games/frame/ending.h"
#include "games/frame/menu_form.h"

namespace zorvi {

const RecordForm& thiefRecord();
const MenuForm& thiefMenu();
const EndingForm& thiefEnding();

}  // namespace zorvi
