#pragma once

#include "games/frame/broom.h"
#include "games/frame/record.h"

namespace zorvi {

// The best score, the brooms bought and the one selected.
inline const RecordForm kFlightRecord{.file = "juegovelmora.txt",
                                      .section = "cantidadrecord",
                                      .key = "ds_maprecords",
                                      .selectedKey = "escobaseleccionada",
                                      .gearKeys = broomKeys()};

}  // namespace zorvi
