/*
 * Renders MIDI bytes to a stereo wave with FluidSynth. Asking the synthesiser for samples is what
 * moves the player on, so the tune advances by one block of frames at a time. Each call builds its
 * own settings, synthesiser and player, and shares only the one-time set-up. The tune is rendered
 * to its last written tick, and then for kRingOut seconds more.
 */
#include "sound/orchestra.h"

#include <fluidsynth.h>

#include <memory>
#include <mutex>

#include "support.h"

namespace zorvi::bake {
namespace {

constexpr const char* kSoundFont = ZORVI_SOUND_FONT;
constexpr int kBlockFrames = 64;
constexpr double kRingOut = 3;
constexpr int kChannels = 16;
constexpr int kReverbControl = 91;
constexpr int kReverbSend = 50;
constexpr int kNoteOn = 0x90;
// abc2midi ends a track a few ticks late; tunes end on a thirty-second note, which has this many.
constexpr int kTicksPerStep = 60;

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<fluid_settings_t> makeSettings() {
  Owned<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.6);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
  // A reset at the start of playing would undo the reverb sends that perform() sets beforehand.
  fluid_settings_setint(settings.get(), "player.reset-synth", 0);
  return settings;
}

// Unpacking an instrument is slow, so a channel gets its default one only if it plays without choosing.
int onEvent(void* data, fluid_midi_event_t* event) {
  auto* synth = static_cast<fluid_synth_t*>(data);
  const int channel = fluid_midi_event_get_channel(event);
  if (fluid_midi_event_get_type(event) == kNoteOn &&
      fluid_synth_get_channel_preset(synth, channel) == nullptr) {
    fluid_synth_program_change(synth, channel, 0);
  }
  return fluid_synth_handle_midi_event(synth, event);
}

void renderBlock(fluid_synth_t* synth, Wave& wave) {
  const std::size_t start = wave.samples.size();
  wave.samples.resize(start + wave.channels * kBlockFrames);
  float* block = &wave.samples[start];
  fluid_synth_write_float(synth, kBlockFrames, block, 0, 2, block, 1, 2);
}

}  // namespace

Performance perform(const std::string& midi) {
  if (!fs::exists(kSoundFont)) fail("the sound font {} is not installed", kSoundFont);
  // The first synthesiser sets the library up, which must not happen on two threads at once.
  static std::once_flag setUp;
  std::call_once(setUp, [] { delete_fluid_synth(new_fluid_synth(makeSettings().get())); });

  // Each object uses the one before it, so they must be destroyed in reverse, which the order of
  // declaration ensures.
  const Owned<fluid_settings_t> settings = makeSettings();
  const Owned<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
  const Owned<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
  // The last 0 leaves the channels without presets, which is what onEvent() tests for.
  if (fluid_synth_sfload(synth.get(), kSoundFont, 0) == FLUID_FAILED) fail("{}: cannot be read", kSoundFont);
  for (int channel = 0; channel < kChannels; ++channel) {
    fluid_synth_cc(synth.get(), channel, kReverbControl, kReverbSend);
  }
  fluid_player_set_playback_callback(player.get(), onEvent, synth.get());
  fluid_player_add_mem(player.get(), midi.data(), midi.size());
  fluid_player_play(player.get());

  Performance performance{{2, {}}};
  Wave& wave = performance.wave;
  // The player loads the queued tune only when rendering begins, so its total of ticks is not
  // known before this first block.
  renderBlock(synth.get(), wave);
  // Rounds down to a whole step, after adding one so that a tune one tick short is not cut: 1925
  // gives 1920, and so does 1919.
  const int lastTick = (fluid_player_get_total_ticks(player.get()) + 1) / kTicksPerStep * kTicksPerStep;
  while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
         fluid_player_get_current_tick(player.get()) < lastTick) {
    // Taken before the block is rendered, so the length ends where the block that reaches the last
    // tick starts.
    performance.seconds = wave.seconds();
    renderBlock(synth.get(), wave);
  }
  while (wave.seconds() < performance.seconds + kRingOut) renderBlock(synth.get(), wave);
  return performance;
}

}  // namespace zorvi::bake
