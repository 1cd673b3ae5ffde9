// The score as it is shown, the best score, and the screen that ends a game.
#pragma once

#include "games/levels/level_end.h"

namespace zorvi::bubbles {

// Declares that the best score's file without its map holds nothing of its own.
void markRecordFile(Content& content);

// Writes a best score of 0 unless the file exists.
void createRecord(Storage& storage);

// The score in light yellow, over a black copy that lies `shadow` away.
void drawScore(const Canvas& canvas, int score, TextLook look, Vec2 shadow);

// Darkens the board and tells the score. Making it brings the buttons, and with them the payout.
class LossScreen {
 public:
  LossScreen(Game& game, double depth);

  // Call it once a frame. Balls still falling may raise the score, and the stored best score follows it.
  void draw(const Canvas& canvas, int score);

 private:
  Game& game_;
  int scoreAnterior_;  // the best score before this game
  int stored_;
  Dusk dusk_;
};

}  // namespace zorvi::bubbles
