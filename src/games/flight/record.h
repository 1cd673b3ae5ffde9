#pragma once

#include "games/frame/broom.h"
#include "games/frame/record.h"

namespace zorvi::flight {

// The best score, the brooms bought and the one selected.
inline const RecordForm kRecord{.file = "juegovelmora.txt",
                                .section = "cantidadrecord",
                                .key = "ds_maprecords",
                                .selectedKey = "escobaseleccionada",
                                .gearKeys = broomKeys()};

}  // namespace zorvi::flight
