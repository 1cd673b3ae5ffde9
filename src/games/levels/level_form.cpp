/*
 * Registers everything a level game needs beyond its play room; the stars file is marked only when
 * the form has stages.
 */
#include "games/levels/level_form.h"

#include "games/levels/level_button.h"
#include "games/levels/level_end.h"
#include "games/levels/level_menu.h"
#include "games/levels/stages.h"

namespace zorvi {

void addLevelGame(Content& content, const LevelForm& form) {
  addLevelButtons(content, form);
  addLevelMenu(content, form);
  addLevelEnd(content, form);
  if (form.stages) markStagesFile(content, *form.stages);
}

}  // namespace zorvi
