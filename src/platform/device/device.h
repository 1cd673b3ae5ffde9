#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device/rewarded_video.h"
#include "platform/device/text_bridge.h"
#include "platform/device/text_prompt.h"

namespace zorvi {

inline constexpr Size kPortrait{480, 854};
inline constexpr Size kLandscape{854, 480};

enum class DeviceKind : std::uint8_t { desktop, phone };

// The device that the game runs on, and its services. The window follows `screen` and `clipboard`.
class Device {
 public:
  Device(DeviceKind kind, std::string language, bool hasVideo)
      : kind(kind), video(hasVideo), language_(std::move(language)) {}

  // The device's language as a two-letter code. A Romanian device answers "rm".
  std::string ObtenerLenguaje() const { return language_ == "ro" ? "rm" : language_; }

  // A phone turns its screen; a desktop reshapes its window.
  void GirarPortrait() { screen_ = kPortrait; }
  void GirarLandscape() { screen_ = kLandscape; }
  void setWindowShape(Size shape) { screen_ = shape; }
  Size screen() const { return screen_; }

  const DeviceKind kind;
  TextPrompt prompt;
  RewardedVideo video;
  TextBridge bridge;
  std::string clipboard;

 private:
  std::string language_;
  Size screen_ = kPortrait;
};

}  // namespace zorvi
