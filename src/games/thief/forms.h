// The thief game's tables for the run-game frame.
#pragma once

#include "games/frame/ending.h"
#include "games/frame/menu_form.h"

namespace zorvi::thief {

const RecordForm& recordForm();
const MenuForm& menuForm();
const EndingForm& endingForm();

}  // namespace zorvi::thief
