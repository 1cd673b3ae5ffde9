// What a play room shows when its stage or game is over. The pieces lie at `depth` and just in front of it.
#pragma once

#include "core/cover.h"
#include "games/levels/level_form.h"

namespace zorvi {

// Stores the stage's stars (1 to 3) and brings up the win banner, which darkens the screen and, after three
// seconds, brings the buttons.
void showWin(Game& game, const LevelForm& form, int stars, double depth);
// Restart and home.
void showLossButtons(Game& game, const LevelForm& form, double depth);
// The reward button, which pays, with next, restart and home. A game without a banner calls this itself.
void showEndButtons(Game& game, const LevelForm& form, double depth);

// The black that creeps over an ended game: half dark after 100 frames.
class Dusk {
 public:
  void step() { colorAlpha_ = std::min(0.5, colorAlpha_ + 0.005); }
  void draw(const Canvas& canvas, Size overlay) const { drawCover(canvas, overlay, colorAlpha_); }

 private:
  double colorAlpha_ = 0;
};

void addLevelEnd(Content& content, const LevelForm& form);

}  // namespace zorvi
