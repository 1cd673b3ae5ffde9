// What the station game counts, and the missions that ask for it.
#pragma once

#include <array>

#include "games/frame/record.h"

namespace zorvi::station {

// One colour of luggage: its attachments, and the record's counters for a lid and a load of that colour.
struct LuggageColour {
  const char *lid, *topSuitcase, *lowerSuitcase;
  const char *lidCounter, *suitcaseCounter;
};

inline constexpr std::array<LuggageColour, 5> kLuggageColours{{
    {"taparoja", "maleta1roja", "maleta2roja", "taparoja", "maletaroja"},
    {"tapaazul", "maleta1azul", "maleta2azul", "tapaazul", "maletaazul"},
    {"tapaverde", "maleta1verde", "maleta2verde", "tapaverde", "maletaverde"},
    {"tapanegra", "maleta1negra", "maleta2negra", "tapanegra", "maletanegra"},
    {"tapa", "maleta1", "maleta2", "tapacafe", "maletacafe"},
}};

const RecordForm& recordForm();

}  // namespace zorvi::station
