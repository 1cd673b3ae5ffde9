/*
 * Pays a finished game's coins and runs the button that offers more for a video. Creating the
 * button settles whether it is usable and, unless it is offerOnly, pays at once. A press uses up
 * the offer and shows the video. The bonus follows only when the matching answer arrives.
 */
#include "core/payout.h"

#include "core/coins.h"
#include "core/inicial.h"

namespace zorvi {
namespace {

constexpr int kBonusFactor = 3;
constexpr int kVideoAnswerId = 9817;
constexpr std::string_view kVideoWatched = "rewardedvideo_watched";
constexpr Vec2 kLabelOffset{-20, 0};
constexpr double kLabelScale = 0.5, kLabelWidth = 52;

// Rounds down, but not past a whole number that a product of decimals has just missed.
int wholeCoins(double amount) { return int(std::floor(amount + kStepTolerance)); }

bool videoReady(Game& game) { return game.device().video.status() == "Ready"; }

}  // namespace

void gamePayout(Game& game, double amount, Vec2 burstAt) {
  showCoinCounter(game);
  if (wholeCoins(amount) < 1) return;
  payCoins(game, wholeCoins(amount), burstAt);
  inicial(game).needs.playedGame();
}

void RewardButton::create() {
  SlidingPiece::create();
  space = Space::overlay;
  const double amount = form_.amount(game());
  setUsable(videoReady(game()) && wholeCoins(amount) >= 1);
  if (!form_.offerOnly) gamePayout(game(), amount, form_.burstAt);
}

void RewardButton::update() {
  SlidingPiece::update();
  if (!tap_.poll(*this, usable_, usable_ || !form_.offerOnly)) return;
  // Only create can make the button usable, so clearing it here limits each button to one offer.
  setUsable(false);
  if (videoReady(game())) game().device().video.show();
}

void RewardButton::drawOverlay(Canvas& canvas) {
  canvas.draw(*this);
  if (usable_ && form_.label) {
    canvas.text(std::to_string(bonus()), {.x = x + kLabelOffset.x,
                                          .y = y + kLabelOffset.y,
                                          .font = Font::font1,
                                          .scale = kLabelScale,
                                          .maxWidth = kLabelWidth});
  }
  drawCoins(game(), canvas);
}

void RewardButton::videoAnswered(const VideoAnswer& answer) {
  // The test does not look at usable_, which the press has already cleared by the time an answer
  // comes.
  if (answer.id == kVideoAnswerId && answer.type == kVideoWatched) payCoins(game(), bonus(), form_.burstAt);
}

void RewardButton::setUsable(bool usable) {
  usable_ = usable;
  alpha = usable ? 1 : form_.idleAlpha;
}

// Multiplies before rounding, so 2.5 coins give a bonus of 7, not 6.
int RewardButton::bonus() const { return wholeCoins(form_.amount(game()) * kBonusFactor); }

}  // namespace zorvi
