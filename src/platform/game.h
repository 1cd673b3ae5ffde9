// A running game. This header brings in all that a kind's code may ask of the platform.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/canvas/canvas.h"
#include "platform/clock/clock.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/random/random.h"
#include "platform/skeleton/skeleton.h"
#include "platform/sound/audio.h"
#include "platform/storage/storage.h"
#include "platform/world/world.h"

namespace zorvi {

struct GameOptions {
  std::string saves;
  std::uint64_t seed = 1;
  std::optional<double> now;  // a wall clock that stands still, in place of the machine's
  std::string language = "en";
  DeviceKind device = DeviceKind::desktop;
  bool developer = false;
  bool video = true;
};

// Owns everything that changes while the game runs. The assets, renderer and mixer must outlive it.
class Game {
 public:
  // Starts the game in its first room.
  Game(const GameOptions& options, Content content, const Assets& assets, Renderer& renderer, Mixer& mixer);
  ~Game();

  // Runs every handler once and saves what changed.
  void step();
  // Turns the last frame into pixels. A frame for which this is not called has run all the same.
  void render();
  long frame() const { return frame_; }

  World& world() { return world_; }
  Input& input() { return input_; }
  Audio& audio() { return audio_; }
  Random& random() { return random_; }
  Storage& storage() { return storage_; }
  Clock& clock() { return clock_; }
  Device& device() { return device_; }
  Painter& painter() { return *painter_; }
  const Assets& assets() const { return assets_; }

  // A module's globals: one T for each game, made when first asked for and dropped when the game restarts.
  template <class T>
  T& state() {
    std::shared_ptr<void>& kept = state_[&typeid(T)];
    if (!kept) kept = std::make_shared<T>();
    return *static_cast<T*>(kept.get());
  }

  // Render targets can be made and drawn into from any handler.
  RenderTarget makeTarget(double width, double height, double density = 1) {
    return {*painter_, width, height, density};
  }
  Canvas canvasFor(const RenderTarget& target) { return {*painter_, target}; }

  // Whether the developer aids act.
  bool developer() const { return developer_; }
  // A line for the debug output, which is silent for players.
  void debug(std::string_view message) const;

 private:
  friend class World;

  void setUp();
  void deliverAnswers();

  const Content content_;
  const Assets& assets_;
  const bool developer_;
  long frame_ = 0;
  Random random_;
  Clock clock_;
  Storage storage_;
  Input input_;
  Audio audio_;
  Device device_;
  std::unique_ptr<Painter> painter_;
  std::unordered_map<const std::type_info*, std::shared_ptr<void>> state_;
  World world_;
};

}  // namespace zorvi
