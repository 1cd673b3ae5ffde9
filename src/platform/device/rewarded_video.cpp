#include "platform/device/rewarded_video.h"

#include <utility>

#include "platform/canvas/canvas.h"
#include "platform/input/input.h"

namespace zorvi {
namespace {

constexpr int kAnswerId = 9817;

Circle closeButton(Size overlay) { return {{overlay.width - 44.0, 44}, 28}; }

}  // namespace

void RewardedVideo::show() {
  if (std::exchange(loaded_, false)) framesLeft_ = kLength;
}

void RewardedVideo::update(const Input& input, Size overlay) {
  const Circle close = closeButton(overlay);
  const bool left =
      input.key(Key::back).pressed || std::ranges::any_of(input.touches(), [&](const Touch& touch) {
        return touch.pressed && distance(touch.overlay, close.centre) <= close.radius;
      });
  framesLeft_ = left ? 0 : framesLeft_ - 1;
  watched_ = !left && framesLeft_ == 0;
}

std::optional<VideoAnswer> RewardedVideo::takeAnswer() {
  if (!std::exchange(watched_, false)) return std::nullopt;
  return VideoAnswer{kAnswerId, "rewardedvideo_watched"};
}

void RewardedVideo::draw(const Canvas& canvas, Size overlay) const {
  canvas.rectangle(
      Rect::sized(0, overlay.height - 20, overlay.width * (1 - double(framesLeft_) / kLength), 20), kCream);
  canvas.circle(closeButton(overlay), kCream);
}

}  // namespace zorvi
