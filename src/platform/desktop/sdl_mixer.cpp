#include "platform/desktop/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "platform/desktop/owned.h"

namespace zorvi {
namespace {

constexpr int kSampleRate = 44100, kSpeakers = 2, kBufferSamples = 1024;
constexpr int kChannels = 48;
constexpr int kForEver = -1;
constexpr std::size_t kMostEffectBytes = 3 << 20;
// Sounds are mixed this many times too quietly, so that a pile of them does not clip.
constexpr int kHeadroom = 2;
constexpr double kKnee = 0.7;  // the level above which the mix is bent toward full scale

int volume(double gain) { return int(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME / kHeadroom)); }

// Brings the finished mix back to its loudness, rounding off the peaks.
void restoreLoudness(void*, Uint8* stream, int bytes) {
  for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
    double level = std::abs(sample) * double(kHeadroom) / SDL_MAX_SINT16;
    if (level > kKnee) level = kKnee + (1 - kKnee) * std::tanh((level - kKnee) / (1 - kKnee));
    sample = Sint16(std::lround(std::copysign(level, sample) * SDL_MAX_SINT16));
  }
}

bool isPlaying(const Mix_Chunk* effect) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == effect) return true;
  }
  return false;
}

// Effects are loaded when played, and kept until they grow too many. Music is streamed, one piece at a time,
// and can be sought. A sound whose file cannot be read stays silent.
class SdlMixer final : public Mixer {
 public:
  // Takes over the open sound device.
  SdlMixer() {
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(restoreLoudness, nullptr);
  }
  ~SdlMixer() override {
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void start(Voice voice, const SoundData& sound, bool loop) override {
    if (sound.path.ends_with(".ogg")) {
      startMusic(voice, sound, loop);
    } else {
      startEffect(voice, sound, loop);
    }
  }
  void stop(Voice voice) override {
    if (isMusic(voice)) music_.reset();
    if (const auto channel = channelOf(voice)) Mix_HaltChannel(*channel);
  }
  void setGain(Voice voice, double gain) override {
    if (isMusic(voice)) Mix_VolumeMusic(volume(gain));
    if (const auto channel = channelOf(voice)) Mix_Volume(*channel, volume(gain));
  }
  void seek(Voice voice, double seconds) override {
    if (isMusic(voice)) Mix_SetMusicPosition(seconds);
  }

 private:
  void startMusic(Voice voice, const SoundData& sound, bool loop) {
    music_.reset(Mix_LoadMUS(sound.path.c_str()));
    musicVoice_ = voice;
    Mix_VolumeMusic(volume(1));
    if (music_) Mix_PlayMusic(music_.get(), loop ? kForEver : 1);
  }

  void startEffect(Voice voice, const SoundData& sound, bool loop) {
    if (!effects_.contains(sound.path)) makeRoom();
    const auto [effect, isNew] = effects_.try_emplace(sound.path);
    if (isNew) effect->second.reset(Mix_LoadWAV(sound.path.c_str()));
    const int channel = Mix_GroupAvailable(-1);
    if (!effect->second || channel < 0) return;
    voices_.at(channel) = voice;
    Mix_Volume(channel, volume(1));
    Mix_PlayChannel(channel, effect->second.get(), loop ? kForEver : 0);
  }

  // Frees the silent effects, if the loaded ones take more than their share.
  void makeRoom() {
    std::size_t bytes = 0;
    for (const auto& [path, effect] : effects_) bytes += effect ? effect->alen : 0;
    if (bytes > kMostEffectBytes)
      std::erase_if(effects_, [](const auto& entry) { return !isPlaying(entry.second.get()); });
  }

  bool isMusic(Voice voice) const { return music_ && voice == musicVoice_; }
  std::optional<int> channelOf(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    return found == voices_.end() ? std::nullopt : std::optional(int(found - voices_.begin()));
  }

  ByName<Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::array<Voice, kChannels> voices_{};  // the last to have played on each channel
  Owned<Mix_Music, Mix_FreeMusic> music_;
  Voice musicVoice_ = Voice::none;
};

// Shuts standard error while it lives: sound libraries write lines there for each device that they miss.
class Hush {
 public:
  Hush() {
    if (kept_ >= 0) ::dup2(nowhere_, STDERR_FILENO);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush() {
    ::dup2(kept_, STDERR_FILENO);
    ::close(kept_);
    ::close(nowhere_);
  }

 private:
  const int kept_ = ::dup(STDERR_FILENO), nowhere_ = ::open("/dev/null", O_WRONLY);
};

}  // namespace

std::unique_ptr<Mixer> makeDeviceMixer() {
  const Hush hush;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // At the effects' own rate whatever the device's, so that loading one resamples nothing.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) == 0) {
      return std::make_unique<SdlMixer>();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return std::make_unique<Mixer>();
}

}  // namespace zorvi
