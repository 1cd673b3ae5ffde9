#pragma once

#include <string>

#include "report.h"

namespace zorvi::bench {

// The bubble shooter's handlers while the player sweeps the aim over a board that is one row short of lost.
void measureBubbleAim(Report& report, const std::string& saves);

}  // namespace zorvi::bench
