#pragma once

#include "platform/sound/audio.h"

namespace zorvi {

// Spaces out the chinks of picked-up coins: at once while none sounds, otherwise one every five frames.
class CoinSounds {
 public:
  static constexpr const char* kSound = "sound_chocomonedas";

  void add() { ++sonar_monedas_; }
  // Call once a frame.
  void step(Audio& audio) {
    const bool due = ++conteosonidomoneda_ >= kSpacing || !audio.isPlaying(kSound);
    if (!due || sonar_monedas_ == 0) return;
    audio.stop(kSound);
    audio.play(kSound);
    conteosonidomoneda_ = 0;
    --sonar_monedas_;
  }

 private:
  static constexpr int kSpacing = 5;

  int sonar_monedas_ = 0, conteosonidomoneda_ = 0;
};

}  // namespace zorvi
