#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/geometry.h"

namespace zorvi {

class Canvas;
class Input;

// What the rewarded-video service answers once a video has been watched to its end.
struct VideoAnswer {
  int id = 0;
  std::string type;
};

// A local rewarded-video service: its video is a five-second interlude, during which the game is paused.
class RewardedVideo {
 public:
  static constexpr int kLength = 5 * kFramesPerSecond;

  // One that is not available never has a video ready.
  explicit RewardedVideo(bool available) : available_(available) {}

  void start(std::string_view applicationId) { started_ = !applicationId.empty(); }
  void load(std::string_view unitId) { loaded_ = available_ && started_ && !unitId.empty(); }
  std::string_view status() const { return loaded_ ? "Ready" : "Not Ready"; }
  // Uses the loaded video up; does nothing without one.
  void show();

  bool isShowing() const { return framesLeft_ > 0; }
  // Leaving early, as by the back key or the close button, gives no answer.
  void leave() { framesLeft_ = 0; }
  void update(const Input& input, Size overlay);
  void draw(const Canvas& canvas, Size overlay) const;
  std::optional<VideoAnswer> takeAnswer();

 private:
  bool available_, started_ = false, loaded_ = false, watched_ = false;
  int framesLeft_ = 0;
};

}  // namespace zorvi
