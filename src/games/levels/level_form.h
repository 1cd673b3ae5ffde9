// A level game's menu and level end as a table. Strings name kinds, which the frame registers with its own
// pictures, unless they are called pictures. All pieces stand in the overlay and draw themselves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/inicial.h"
#include "core/payout.h"

namespace zorvi {

// A circle tap button. It eases in from `offset` away from its place.
struct ButtonForm {
  std::string kind;
  Vec2 at, offset;
  Click click = Click::onPress;
  double scale = 1;
};

struct TitleForm {
  std::string kind, picture;
  Vec2 at;
  std::string sparklePicture;  // empty for a title that gives off none
};

// The chooser, and the stages behind it.
struct StagesForm {
  std::string file;
  int last = 0;
  bool obj_Inicial::*noticeFlag = nullptr;
  Vec2 noticeAt;
  std::string chooser, arrow;
  Vec2 at;  // the arrows stand 105 px to either side
  bool showsStars = false;
  Click arrowClick = Click::onPress;
};

struct BannerForm {
  std::string kind;
  Vec2 at;
};

struct LevelForm {
  std::string menuRoom, playRoom;
  // Backdrop and the like, created before the frame's pieces: the game registers these kinds itself. The
  // frame's menu pieces lie at depth -10.
  std::vector<Placement> scenery;
  TitleForm title;
  ButtonForm play, menuHome;
  std::string hint;
  TextRow hintRow{};
  Vec2 hintAt;
  std::optional<StagesForm> stages;

  std::optional<BannerForm> banner;
  // After a win, or at the end of a game without stages. Such a game has no `restart`: its `next` restarts.
  ButtonForm next, restart, home;
  Vec2 lossRestartAt, lossHomeAt;
  std::string reward;
  Vec2 rewardAt;
  RewardForm rewardForm;
};

// Adds the menu room, and the kinds of the menu and the level end. The form must be a constant.
void addLevelGame(Content& content, const LevelForm& form);

}  // namespace zorvi
