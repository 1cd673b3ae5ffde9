// Bakes a folder of sources into what the game loads.
#pragma once

#include "support.h"

namespace zorvi::bake {

// Brings `out` up to date with `assets`, and returns how many sources had to be baked for that.
int build(const fs::path& assets, const fs::path& out);

}  // namespace zorvi::bake
