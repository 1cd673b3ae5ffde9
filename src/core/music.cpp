#include "core/music.h"

#include "platform/game.h"

namespace zorvi {
namespace {

constexpr std::string_view kHomeMusic = "sound_musica_casa", kGamesMusic = "sound_musica_juegos";
constexpr double kHomeGain = 0.6, kGamesGain = 0.8;

struct Music {
  Voice miSound = Voice::none;    // the music now playing
  double posicionMusicaCasa = 0;  // where the home music was when the games music took over
};

// Resumes the home music where it stopped.
class audio_casa : public Instance {
 public:
  void create() override {
    if (audio().isPlaying(kHomeMusic)) return;
    audio().stopAll();
    keepHomeMusicPlaying(game());
    const Music& music = game().state<Music>();
    audio().setPosition(music.miSound, music.posicionMusicaCasa);
  }
};

// Starts the games music, and remembers where the home music was.
class audio_juegos : public Instance {
 public:
  void create() override {
    if (audio().isPlaying(kGamesMusic)) return;
    Music& music = game().state<Music>();
    music.posicionMusicaCasa = audio().position(music.miSound);
    audio().stopAll();
    music.miSound = audio().loop(kGamesMusic, kGamesGain);
  }
};

}  // namespace

void keepHomeMusicPlaying(Game& game) {
  if (game.audio().isPlaying(kHomeMusic)) return;
  game.state<Music>().miSound = game.audio().loop(kHomeMusic, kHomeGain);
}

void addMusic(Content& content) {
  content.addKinds({
      {"audio_casa", "", "", behaviour<audio_casa>()},
      {"audio_juegos", "", "", behaviour<audio_juegos>()},
  });
}

}  // namespace zorvi
