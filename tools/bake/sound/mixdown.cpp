/*
 * Turns a recipe into a finished wave by one of two paths. An effect has its layers rendered,
 * levelled one by one and mixed, and the mix then goes through its own chain; a score is performed
 * whole. Both paths then check for silence, tidy the ends, fold any loop and set the loudness, in
 * that order, because folding adds samples together and so changes the level.
 */
#include "sound/mixdown.h"

#include <algorithm>

#include "sound/orchestra.h"

namespace zorvi::bake {
namespace {

constexpr double kEffectLoudness = -16;
constexpr double kMusicLoudness = -20;
constexpr double kHighestPeak = -1;
constexpr double kSilence = -90;
// Marks a score that is played once rather than looped.
constexpr const char* kOnce = "%%once";

void requireSound(const Wave& wave, std::string_view what) {
  if (wave.peak() < kSilence) fail("{} is silent", what);
}

void tidyEnds(Wave& wave) {
  wave.trimSilence();
  wave.fadeEnds();
}

// Reaches the loudness unless the peak would pass kHighestPeak first. At loudness -30 and peak -6,
// a target of -16 asks for 14 dB but the peak allows only 5, so the wave ends at -25.
void setLoudness(Wave& wave, double loudness) {
  wave.amplify(std::min(loudness - wave.loudness(), kHighestPeak - wave.peak()));
}

Wave toMono(const Wave& stereo) {
  Wave mono;
  for (std::size_t i = 0; i + 1 < stereo.samples.size(); i += 2) {
    mono.samples.push_back(stereo.samples[i] + stereo.samples[i + 1]);
  }
  return mono;
}

Wave renderLayer(const Layer& layer) {
  if (layer.abc.empty()) return synthesise(layer.chain);
  Wave notes = toMono(perform(abcToMidi(layer.abc).bytes).wave);
  requireSound(notes, "a layer of notes");
  return applyEffects(notes, layer.chain);
}

Wave mixEffect(const Recipe& recipe) {
  Wave mix;
  for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
    const Layer& layer = recipe.layers[i];
    Wave wave = renderLayer(layer);
    requireSound(wave, fmt::format("layer {}", i + 1));
    tidyEnds(wave);
    // No peak limit is needed here, as the mix is levelled as a whole at the end.
    wave.amplify(kEffectLoudness + layer.gain - wave.loudness());
    mix.add(wave, layer.start);
  }

  // The high-pass takes out any offset, and the padding gives echoes room to die away.
  Words chain = {"highpass", "25", "pad", "0", "3"};
  chain.insert(chain.end(), recipe.mixChain.begin(), recipe.mixChain.end());
  mix = applyEffects(mix, chain);
  requireSound(mix, "the mix");
  tidyEnds(mix);
  if (recipe.loopSeconds) mix.foldIntoLoop(*recipe.loopSeconds);
  setLoudness(mix, kEffectLoudness + recipe.level);
  return mix;
}

Wave playScore(const Recipe& recipe) {
  const Midi midi = abcToMidi(recipe.text);
  for (const std::string& warning : midi.warnings) fmt::print(stderr, "{}: {}\n", recipe.origin, warning);
  auto [wave, seconds] = perform(midi.bytes);
  requireSound(wave, "the score");
  tidyEnds(wave);
  const Words lines = split(recipe.text, '\n');
  // split() strips blanks, so %%once is found even with spaces after it. If the trimmed wave is
  // shorter than the written length, folding pads it with silence, which keeps closing rests.
  if (std::ranges::find(lines, kOnce) == lines.end()) wave.foldIntoLoop(seconds);
  setLoudness(wave, kMusicLoudness);
  return wave;
}

}  // namespace

Wave mixDown(const Recipe& recipe) {
  try {
    return recipe.isMusic() ? playScore(recipe) : mixEffect(recipe);
  } catch (const std::runtime_error& error) {
    fail("{}: {}: {}", recipe.origin, recipe.name, error.what());
  }
}

}  // namespace zorvi::bake
