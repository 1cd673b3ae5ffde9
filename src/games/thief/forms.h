// The thief game's tables for the run-game frame.
#pragma once

#include "games/frame/ending.h"
#include "games/frame/menu_form.h"

namespace zorvi::thief {

// The mission record, as the menu, the run's controller and the thief read it.
const RecordForm& recordForm();
const RecordForm& runRecordForm();
const RecordForm& thiefRecordForm();
const MenuForm& menuForm();
const EndingForm& endingForm();

}  // namespace zorvi::thief
