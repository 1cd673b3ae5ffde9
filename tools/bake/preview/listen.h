// Sounds as numbers and pictures.
#pragma once

#include <string>

#include "support.h"

namespace zorvi::bake {

struct ListenOptions {
  fs::path source;  // one file of sounds, or the whole folder of sources
  fs::path png;
  std::string only;  // a regular expression that the names must contain
};

// Prints each sound's length, peak and loudness, and draws its wave above its spectrogram.
void listen(const ListenOptions& options);

}  // namespace zorvi::bake
