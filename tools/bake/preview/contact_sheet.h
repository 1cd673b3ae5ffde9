// All the pictures of a sheet on one PNG.
#pragma once

#include <string>

#include "support.h"

namespace zorvi::bake {

struct ContactSheetOptions {
  fs::path svg;
  fs::path png;
  fs::path assets;   // where the shared definitions are; found from `svg` when empty
  std::string only;  // a regular expression that the names must contain
  bool shapes = false;
};

void writeContactSheet(const ContactSheetOptions& options);

}  // namespace zorvi::bake
