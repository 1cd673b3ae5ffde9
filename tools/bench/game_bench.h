#pragma once

#include <optional>
#include <string>

#include "report.h"

namespace zorvi::bench {

// From starting zorvi-drive, which lies beside this program, to its first frame.
void measureStart(Report& report, const std::string& saves);

// Every room in mid-play, with a dressed pet and a closet of 300 entries; then the memory that they took and,
// if asked, what an hour of random play adds to it. `floorMs` is bare OpenGL's time for a frame.
void measureRooms(Report& report, const std::string& saves, std::optional<double> floorMs, bool hour);

}  // namespace zorvi::bench
