/*
 * Keeps a list of playing voices and passes each start, stop, gain and seek on to the mixer.
 * Positions come from endFrame, which adds one frame's time per call and drops what has reached
 * its end; nothing is read back from the mixer. The list holds pointers and the names are views,
 * so the assets must outlive both.
 */
#include "platform/sound/audio.h"

#include <algorithm>
#include <utility>

namespace zorvi {
namespace {

// Nobody asks what was started while a player plays, so only the latest are kept.
constexpr std::size_t kMostStarted = 1 << 14;

}  // namespace

Voice Audio::start(std::string_view sound, double gain, bool loop) {
  const SoundData& data = assets_.sound(sound);
  // Counting starts at 1, so Voice::none matches nothing that plays.
  const auto voice = Voice(++voices_);
  playing_.push_back({voice, &data, loop, 0});
  // At 16384 names the oldest 8192 go at once, so the shifting is not repeated at each start.
  if (started_.size() == kMostStarted) started_.erase(started_.begin(), started_.begin() + kMostStarted / 2);
  started_.emplace_back(data.name);
  mixer_.start(voice, data, loop);
  // This has to follow the push into playing_, since setGain ignores voices that are not listed
  // there.
  setGain(voice, gain);
  return voice;
}

void Audio::playOnce(std::string_view sound, double gain) {
  if (!isPlaying(sound)) play(sound, gain);
}

bool Audio::isPlaying(std::string_view sound) const {
  // Sounds are compared by address, so a name must give the same SoundData each time.
  return std::ranges::find(playing_, &assets_.sound(sound), &Playing::sound) != playing_.end();
}

bool Audio::isPlaying(Voice voice) const {
  return std::ranges::find(playing_, voice, &Playing::voice) != playing_.end();
}

template <class Test>
void Audio::stopIf(Test test) {
  // The mixer is told as the entry is removed, so a voice that has already ended causes no call.
  std::erase_if(playing_, [&](const Playing& playing) {
    const bool stopping = test(playing);
    if (stopping) mixer_.stop(playing.voice);
    return stopping;
  });
}

void Audio::stop(std::string_view sound) {
  stopIf([data = &assets_.sound(sound)](const Playing& playing) { return playing.sound == data; });
}

void Audio::stop(Voice voice) {
  stopIf([&](const Playing& playing) { return playing.voice == voice; });
}

void Audio::stopAll() {
  stopIf([](const Playing&) { return true; });
}

void Audio::setGain(Voice voice, double gain) {
  // A gain of 1.5 is passed on as 1.
  if (isPlaying(voice)) mixer_.setGain(voice, std::clamp(gain, 0.0, 1.0));
}

double Audio::position(Voice voice) const {
  const auto found = std::ranges::find(playing_, voice, &Playing::voice);
  return found == playing_.end() ? 0 : found->position;
}

void Audio::setPosition(Voice voice, double seconds) {
  const auto found = std::ranges::find(playing_, voice, &Playing::voice);
  if (found == playing_.end()) return;
  // This wraps sounds that don't loop too, and the mixer gets the same wrapped value.
  found->position = wrap(seconds, found->sound->seconds);
  mixer_.seek(voice, found->position);
}

void Audio::endFrame() {
  for (Playing& playing : playing_) {
    playing.position += 1.0 / kFramesPerSecond;
    // Loops wrap before the check for ended sounds below, which would otherwise remove them.
    if (playing.loop) playing.position = wrap(playing.position, playing.sound->seconds);
  }
  // The device ends these by itself, a moment later.
  std::erase_if(playing_, [](const Playing& playing) { return playing.position >= playing.sound->seconds; });
}

std::vector<std::string_view> Audio::playing() const {
  std::vector<std::string_view> names;
  names.reserve(playing_.size());
  // A sound with two voices is named twice, in order of starting.
  for (const Playing& playing : playing_) names.emplace_back(playing.sound->name);
  return names;
}

// The list is left empty, so a start is reported once at most.
std::vector<std::string_view> Audio::takeStarted() { return std::exchange(started_, {}); }

}  // namespace zorvi
