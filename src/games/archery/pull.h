#pragma once

#include "games/archery/flight.h"
#include "platform/game.h"

namespace zorvi::archery {

// The player's drag. Any finger begins it, it follows the highest that is held, and any release ends it.
class Pull {
 public:
  // Reads this frame's touches. True when a drag that is long enough to shoot has been let go.
  bool follow(const Input& input, Audio& audio);
  void cancel() { apreto_ = false; }

  bool underWay() const { return apreto_; }
  bool aiming() const { return apreto_ && dis_ >= kLeastPull; }
  double length() const { return dis_; }
  // Away from the drag.
  double direction() const { return dir_; }

  // The glowing band from the finger to where it came down.
  void drawGuide(const Canvas& canvas) const;

 private:
  bool apreto_ = false;
  Vec2 anchor_;
  double dis_ = 0, dir_ = 0;
};

}  // namespace zorvi::archery
