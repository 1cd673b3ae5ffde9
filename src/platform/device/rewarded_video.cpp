/*
 * Plays a loaded video as a countdown of frames and yields one answer if it runs to the end.
 * show() starts the count, update() takes one frame off it or leaves early, and takeAnswer()
 * collects the result.
 */
#include "platform/device/rewarded_video.h"

#include <utility>

#include "platform/canvas/canvas.h"
#include "platform/device/interlude.h"
#include "platform/input/input.h"

namespace zorvi {
namespace {

constexpr int kAnswerId = 9817;
constexpr Vec2 kProgressSize{308, 16};

// Shared by update() and draw(), so the button is pressed where it is seen.
Circle closeButton(Size overlay) { return {{overlay.width - 44.0, 44}, 34}; }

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
  if (left) return leave();
  // True only in the update that reaches 0. Call this only while isShowing(), as the count would
  // otherwise run below 0.
  watched_ = --framesLeft_ == 0;
}

std::optional<VideoAnswer> RewardedVideo::takeAnswer() {
  // Clears the mark as it reads it, so one viewing is answered once.
  if (!std::exchange(watched_, false)) return std::nullopt;
  return VideoAnswer{kAnswerId, "rewardedvideo_watched"};
}

void RewardedVideo::draw(const Canvas& canvas, Size overlay) const {
  const int frame = kLength - framesLeft_;
  drawInterlude(canvas, overlay, frame);
  const Look bar{.x = overlay.width / 2.0 - 12, .y = overlay.height - 34.0};
  canvas.draw("spr_interlude_bar", bar);
  canvas.drawPart("spr_interlude_progress", {0, 0, kProgressSize.x * frame / kLength, kProgressSize.y}, bar);
  const Vec2 close = closeButton(overlay).centre;
  canvas.draw("spr_interlude_close", {.x = close.x, .y = close.y});
}

}  // namespace zorvi
