/*
 * Keeps the chosen stage in the game's state and the best stars in a map that mirrors the save
 * file. Changes to the map reach the file only through write().
 */
#include "games/levels/stages.h"

#include <map>

namespace zorvi {
namespace {

constexpr int kStoredStages = 99, kMostStars = 3;
constexpr std::string_view kSection = "Guardados", kKey = "save";

struct ChosenStages {
  std::map<const StagesForm*, int> byGame;
};

}  // namespace

void markStagesFile(Content& content, const StagesForm& form) {
  content.addSaveMark({form.file, std::string(kSection), std::string(kKey)});
}

int& etapa(Game& game, const StagesForm& form) {
  // Keyed by the form's address, so each game has its own entry, which starts at 1.
  return game.state<ChosenStages>().byGame.try_emplace(&form, 1).first->second;
}

bool leaveIfPastLastStage(Game& game, const LevelForm& form) {
  const StagesForm& stages = form.stages.value();
  // The last stage itself still plays. StageChooser picks the flag up when the menu opens.
  if (etapa(game, stages) <= stages.last) return false;
  inicial(game).*stages.noticeFlag = true;
  game.world().goTo(form.menuRoom);
  return true;
}

StageStars::StageStars(Game& game, const StagesForm& form) : game_(game), form_(form) {
  const SaveFile& file = game.storage().file(form.file);
  dsSave_ = file.map(kSection, kKey);
  // Gives stages 1 to 99 an entry each, 0 where the file has none.
  for (int stage = 1; stage <= kStoredStages; ++stage) dsSave_.set(std::to_string(stage), of(stage));
  if (!file.exists()) write();
}

int StageStars::of(int stage) const { return dsSave_.integer(std::to_string(stage), 0, 0, kMostStars); }

int StageStars::firstNotPassed() const {
  // With all 99 passed this returns 100.
  int stage = 1;
  while (stage <= kStoredStages && of(stage) > 0) ++stage;
  return stage;
}

void StageStars::record(int stage, int stars) {
  if (stars > of(stage)) dsSave_.set(std::to_string(stage), stars);
  write();  // whole, even unchanged, which also mends a file that lacks stages
}

void StageStars::write() const { game_.storage().file(form_.file).set(kSection, kKey, dsSave_); }

}  // namespace zorvi
