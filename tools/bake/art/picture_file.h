#pragma once

#include "support.h"

namespace zorvi::bake {

struct PictureFileOptions {
  fs::path assets, svg, png;
};

// Writes a sheet's first picture alone, filling its box, on a transparent ground: for the desktop's icon.
void writePictureFile(const PictureFileOptions& options);

}  // namespace zorvi::bake
