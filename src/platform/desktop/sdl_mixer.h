#pragma once

#include <memory>

#include "platform/sound/audio.h"

namespace zorvi {

// A mixer on the machine's sound device, or a silent one when there is none. One may exist at a time.
std::unique_ptr<Mixer> makeDeviceMixer();

}  // namespace zorvi
