// How every game ends: the payout, and the offer of three times as much for watching a video.
#pragma once

#include <functional>

#include "core/tap_button.h"

namespace zorvi {

// Shows the coin counter and, if the game earned a coin or more, pays the whole coins with a burst from an
// overlay point and takes the game's toll on the pet.
void gamePayout(Game& game, double amount, Vec2 burstAt);

// One game's reward button. What is left out is as in the forest run.
struct RewardForm {
  std::function<double(Game&)> amount;  // the game's own count of coins, not rounded
  Vec2 burstAt{427, 240};
  SlideFrom from{.y = -100};
  double idleAlpha = 0;  // hidden or dimmed
  TapForm tap = kBoxTap;
  bool label = true;  // it shows the bonus while it is usable
  // As in the archery game: the game has called `gamePayout` itself, and the idle button ignores presses.
  bool offerOnly = false;
};

// The behaviour of all eight reward buttons: `behaviour<RewardButton>(RewardForm{...})`. Spawn it at its
// place. It pays when it is created, offers the video once, pays the bonus, and draws itself and the coins.
class RewardButton : public SlidingPiece {
 public:
  explicit RewardButton(RewardForm form) : SlidingPiece(form.from), form_(std::move(form)), tap_(form_.tap) {}

  void create() override;
  void update() override;
  void drawOverlay(Canvas& canvas) override;
  void videoAnswered(const VideoAnswer& answer) override;

 private:
  void setUsable(bool usable);
  int bonus() const;

  RewardForm form_;
  Tap tap_;
  bool usable_ = false;
};

}  // namespace zorvi
