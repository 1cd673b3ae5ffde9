// Plays MIDI on the General MIDI sound font.
#pragma once

#include <string>

#include "sound/wave.h"

namespace zorvi::bake {

struct Performance {
  Wave wave;           // stereo, with the last notes and the reverb ringing out
  double seconds = 0;  // the written length, rests included
};

Performance perform(const std::string& midi);

}  // namespace zorvi::bake
