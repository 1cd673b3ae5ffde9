// The stage to play, and the best stars of each.
#pragma once

#include "games/levels/level_form.h"

namespace zorvi {

// Declares that the stars file without its map holds nothing of its own.
void markStagesFile(Content& content, const StagesForm& form);

// The stage that the play room is to load. It lasts for the whole run and is never saved.
int& etapa(Game& game, const StagesForm& form);

// For a play room as it starts: if the stage lies past the last, it sends the player back to the menu with
// the more-levels notice, and says so.
bool leaveIfPastLastStage(Game& game, const LevelForm& form);

// Reads the stars file, creating it if need be. A stage that it does not know has no stars.
class StageStars {
 public:
  StageStars(Game& game, const StagesForm& form);

  int of(int stage) const;
  int firstNotPassed() const;
  // Stored stars are never lowered. The whole map is written back, changed or not.
  void record(int stage, int stars);

 private:
  void write() const;

  Game& game_;
  const StagesForm& form_;
  DataMap dsSave_;
};

}  // namespace zorvi
