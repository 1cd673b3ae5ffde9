// Sound in memory, and the measuring and cutting that the bake does itself.
#pragma once

#include <cstddef>
#include <vector>

namespace zorvi::bake {

constexpr int kSampleRate = 44100;

// Samples from -1 to 1, channels interleaved. Levels are decibels below full scale.
struct Wave {
  std::size_t channels = 1;
  std::vector<float> samples;

  double seconds() const;
  double peak() const;
  // The RMS level of the loudest tenth of a second.
  double loudness() const;

  void amplify(double decibels);
  // Mixes another wave in, growing to hold it.
  void add(const Wave& other, double startSeconds);
  // Drops the end, from where it has died away.
  void trimSilence();
  // Ramps both ends to zero, too briefly to hear, so that they do not click.
  void fadeEnds();
  // Cuts to this length and mixes what hung over into the start, so that the end runs on into it.
  void foldIntoLoop(double loopSeconds);

 private:
  std::size_t samplesIn(double duration) const;
};

}  // namespace zorvi::bake
