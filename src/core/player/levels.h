#pragma once

namespace zorvi {

inline constexpr int kLastLevel = 199;

// The experience needed to rise to a level from the one below.
constexpr int expnivel(int level) { return level <= 5 ? 10 * level : 50 * level; }

// A level, and the experience gathered toward the next.
struct Standing {
  int nivel = 1, experiencia = 0;

  // The level-up loop. At the last level further experience changes nothing.
  constexpr void gain(int points) {
    if (nivel >= kLastLevel) return;
    experiencia += points;
    while (nivel < kLastLevel && experiencia >= expnivel(nivel + 1)) experiencia -= expnivel(++nivel);
  }
  // How full the level badge is, from 0 to 1.
  constexpr double progress() const {
    if (nivel >= kLastLevel || experiencia >= expnivel(nivel + 1)) return 1;
    return double(experiencia) / expnivel(nivel + 1);
  }
};

}  // namespace zorvi
