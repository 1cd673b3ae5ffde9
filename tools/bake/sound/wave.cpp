/*
 * Measures and edits interleaved float samples in place. Lengths in seconds become whole frames
 * through samplesIn(), which keeps cuts and offsets on frame boundaries. Levels are computed in
 * decibels and applied as factors, and nothing here clips, so samples may pass full scale until a
 * later amplify() brings them back.
 */
#include "sound/wave.h"

#include <algorithm>
#include <cmath>

namespace zorvi::bake {
namespace {

constexpr double kLoudnessWindow = 0.1;
constexpr double kFadeIn = 0.0015;
constexpr double kFadeOut = 0.006;
// A tail this many decibels under the peak has died away.
constexpr double kDiedAway = 52;
// Keeps log10 away from zero: silence, or an empty wave, measures -200 dB.
constexpr double kFaintestAmplitude = 1e-10;

double toDecibels(double amplitude) { return 20 * std::log10(std::max(amplitude, kFaintestAmplitude)); }
float toAmplitude(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

}  // namespace

std::size_t Wave::samplesIn(double duration) const {
  return static_cast<std::size_t>(std::lround(duration * kSampleRate)) * channels;
}

double Wave::seconds() const {
  return static_cast<double>(samples.size()) / static_cast<double>(samplesIn(1));
}

double Wave::peak() const {
  float highest = 0;
  for (const float sample : samples) highest = std::max(highest, std::abs(sample));
  return toDecibels(highest);
}

// Slides a window over the squares, adding the newest sample and dropping the oldest. The sum is
// divided by the full window even for shorter sounds, so a steady level held for 0.025 s reads 6
// dB too low.
double Wave::loudness() const {
  const std::size_t window = samplesIn(kLoudnessWindow);
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return toDecibels(std::sqrt(most / static_cast<double>(window)));
}

void Wave::amplify(double decibels) {
  const float factor = toAmplitude(decibels);
  for (float& sample : samples) sample *= factor;
}

void Wave::add(const Wave& other, double startSeconds) {
  const std::size_t start = samplesIn(startSeconds);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Wave::trimSilence() {
  const float floor = toAmplitude(peak() - kDiedAway);
  std::size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) < floor) --end;
  // Rounds up to a whole frame: in stereo, an end of 5 becomes 6.
  samples.resize((end + channels - 1) / channels * channels);
}

void Wave::fadeEnds() {
  const auto ramp = [&](auto sample, double duration) {
    // Half the wave at most, so that the two ramps do not overlap.
    const std::size_t length = std::min(samplesIn(duration), samples.size() / 2);
    for (std::size_t i = 0; i < length; ++i) *sample++ *= static_cast<float>(i) / static_cast<float>(length);
  };
  ramp(samples.begin(), kFadeIn);
  ramp(samples.rbegin(), kFadeOut);
}

void Wave::foldIntoLoop(double loopSeconds) {
  // At least one frame, as the remainder below needs a length above zero. With a length of 4,
  // samples 4 and 8 are both added to sample 0.
  const std::size_t length = std::max(samplesIn(loopSeconds), channels);
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

}  // namespace zorvi::bake
