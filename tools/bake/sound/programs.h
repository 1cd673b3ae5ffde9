// The outside programs that the sounds go through: sox and abc2midi.
#pragma once

#include <string>
#include <vector>

#include "art/image.h"
#include "sound/wave.h"
#include "support.h"

namespace zorvi::bake {

using Words = std::vector<std::string>;

// What a sox effects chain that starts with `synth` makes, in mono.
Wave synthesise(const Words& chain);

// The wave after a sox effects chain. Its level is not kept.
Wave applyEffects(const Wave& wave, const Words& chain);

// The contents of a sound file: 16-bit for ".wav", Vorbis for ".ogg".
std::string encode(const Wave& wave, const std::string& extension);

Wave decode(const fs::path& file, std::size_t channels);

// Time runs right; pitch runs up, in even steps to kSpectrogramHertz.
constexpr int kSpectrogramHertz = 8000;
Image spectrogram(const Wave& wave, int width, int height);

struct Midi {
  std::string bytes;
  Words warnings;
};

Midi abcToMidi(const std::string& abc);

}  // namespace zorvi::bake
