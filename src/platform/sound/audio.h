#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/assets.h"

namespace zorvi {

// One playing of a sound. It stays safe to use after the sound has ended.
enum class Voice : int { none };

// What Audio needs of a sound device. This one is silent.
class Mixer {
 public:
  virtual ~Mixer() = default;
  virtual void start(Voice, const SoundData&, bool /*loop*/) {}
  virtual void stop(Voice) {}
  virtual void setGain(Voice, double /*gain*/) {}
  virtual void seek(Voice, double /*seconds*/) {}
};

// Plays sounds by name. What is playing is counted in frames, so a game runs the same with no sound device.
class Audio {
 public:
  Audio(const Assets& assets, Mixer& mixer) : assets_(assets), mixer_(mixer) {}
  ~Audio() { stopAll(); }

  Voice play(std::string_view sound, double gain = 1) { return start(sound, gain, false); }
  Voice loop(std::string_view sound, double gain = 1) { return start(sound, gain, true); }
  // Plays a sound unless it is playing already.
  void playOnce(std::string_view sound, double gain = 1);

  bool isPlaying(std::string_view sound) const;
  bool isPlaying(Voice voice) const;
  void stop(std::string_view sound);
  void stop(Voice voice);
  void stopAll();
  void setGain(Voice voice, double gain);
  // In seconds; 0 for a voice that has ended.
  double position(Voice voice) const;
  void setPosition(Voice voice, double seconds);

  void endFrame();
  std::vector<std::string_view> playing() const;
  // The sounds started since this was last asked.
  std::vector<std::string_view> takeStarted();

 private:
  struct Playing {
    Voice voice;
    const SoundData* sound;
    bool loop;
    double position;
  };

  Voice start(std::string_view sound, double gain, bool loop);
  template <class Test>
  void stopIf(Test test);

  const Assets& assets_;
  Mixer& mixer_;
  std::vector<Playing> playing_;
  std::vector<std::string_view> started_;
  int voices_ = 0;
};

}  // namespace zorvi
