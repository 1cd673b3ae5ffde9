// The arrows and buttons that lead from one home room to another.
#pragma once

#include <string>
#include <vector>

#include "platform/game.h"

namespace zorvi {

// The frames of the bottom bar's picture.
enum BarPicture : int {
  kShopPicture,
  kTapPicture,
  kPotionsPicture,
  kClosetPicture,
  kGamesPicture,
  kSleepPicture,
  kFoodPicture,
};

inline constexpr double kBarButtonY = 780;
inline constexpr double kPetDepth = 300, kPetScale = 0.8;

// A home room that the pet lives in: it also gets the two arrows, the shop button and the settings button.
Room livingRoom(std::string name, std::vector<Placement> placements);

void addDoors(Content& content);

}  // namespace zorvi
