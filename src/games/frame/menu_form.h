// A run game's menu as a table. Strings name kinds, which the frame registers with its own pictures, unless
// they are called pictures; an empty one means that the game has no such piece. Defaults are the forest
// run's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/tap_button.h"
#include "games/frame/record.h"

namespace zorvi {

struct BoardForm {
  std::string button, exclamation;  // the task button and its mark
  std::string backdrop, close, slot, icon, iconMark, gauge, jar, column, pile, shine, prize;
  std::string checkPicture, prizePicture, iconMarkPicture;
  double buttonFrom = 954, exclamationOffset = -10;
  double exclamationAhead = 1;  // depth steps in front of the task button
  double slotX = 302, prizeY = 360;
  Vec2 iconOffset{-145, 0}, jarOffset{-70, 0};
  double iconScale = 0.9, jarScale = 0.8;
  double rewardX = -3, coinX = 35;  // from the slot's middle
  Click gaugeClick = Click::onPress, prizeClick = Click::onPress;
};

// A card's picture: about 130 px across at most.
struct GearPicture {
  std::string picture;
  Colour tint = kWhite;
  std::string trim;  // a picture that lies over it, untinted
};

struct ShopForm {
  std::string button, bubble, exclamation;
  std::string backdrop, close, card, buy, window, item, shine, arrow, strip;
  std::string buttonPicture;  // about 60 px across; it lies on a round button
  std::string buyPicture;     // of a buy button that is not selected
  std::string labelPicture;   // beside each card's label
  std::vector<GearPicture> items;
  double buttonX = 774, buttonFrom = 1000;
  TapForm buttonTap = kCircleTap;
  int bubbleEvery = 5;
  double leastDrift = 0, mostDrift = 5;
  double itemY = -50, itemScale = 1;  // from the card's middle; its window lies at -50
  double windowScale = 1, windowAlpha = 1, shineAlpha = 0.8;
};

struct MenuForm {
  std::string room, playRoom;
  std::string controller, hint, upperTab, lowerTab, play, house;
  TextRow hintRow{};
  Vec2 hintAt{427, 390};
  Click playClick = Click::onPress;
  // Backdrop, title and the like: the game registers these kinds itself. The buttons lie at depths -2 and -3,
  // the panels from -10 on.
  std::vector<Placement> scenery;
  const RecordForm* record = nullptr;
  std::optional<BoardForm> board;
  ShopForm shop;
};

}  // namespace zorvi
