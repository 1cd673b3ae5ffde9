// The poses of a skeleton's animations on one PNG.
#pragma once

#include <string>
#include <vector>

#include "support.h"

namespace zorvi::bake {

struct StripOptions {
  fs::path assets;
  std::string skeleton;
  std::string animations;  // "all", or names separated by commas
  fs::path png;
  int frames = 8;
  std::vector<std::string> attachments;  // each "slot=attachment"
  std::string skin = "default";
  bool shapes = false;
};

// Sources that are broken are reported and passed over.
void writeStrip(const StripOptions& options);

}  // namespace zorvi::bake
