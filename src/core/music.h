// Background music. A room chooses its own by placing `audio_casa` or `audio_juegos`.
#pragma once

namespace zorvi {

class Game;
struct Content;

// Starts the home music from its beginning, unless it is playing.
void keepHomeMusicPlaying(Game& game);

void addMusic(Content& content);

}  // namespace zorvi
