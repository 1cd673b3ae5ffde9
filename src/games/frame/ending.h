// How a run ends: the progress map, then the coin screen, whose reward button pays the run's coins.
#pragma once

#include <string>

#include "core/payout.h"
#include "games/frame/progress_map.h"

namespace zorvi {

// Strings name kinds, which the frame registers with its own pictures. Defaults are the commonest values.
struct EndingForm {
  std::string mapPrefix;   // of the map's kinds, such as "obj0_"; empty for a game without a map
  std::string mapPicture;  // of the map's tiles
  int framesAfterMap = 60;
  std::string dark, panel, retry, reward, pile, shine;
  Vec2 panelAt{427, 240};
  double retryY = 110, pileY = -30, shineY = -20;  // from the panel's middle
  SlideFrom shineFrom;
  double shineSpeed = 1;
  Click retryClick = Click::onPress;
  RewardForm rewardForm;
};

void addRunEnding(Content& content, const EndingForm& form);

// A run controller's end-of-run sequence.
class RunEnding {
 public:
  // The form must be a constant.
  explicit RunEnding(const EndingForm& form) : form_(form) {}

  // Call in every frame update once the run is over, with the best score from before the run. True in the one
  // frame in which the coin screen comes up. Its pieces lie at depths -5 to -14.
  bool step(World& world, int best, int score);

 private:
  void showCoinScreen(World& world) const;

  const EndingForm& form_;
  Handle<ProgressMap> map_;
  int conteoterminomapa_ = 0;
  bool paid_ = false;
};

}  // namespace zorvi
