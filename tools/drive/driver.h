#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "drive/frame_watch.h"
#include "drive/player.h"

namespace zorvi {

struct DriveOptions {
  GameOptions game;
  bool pixels = false;
  // A frame that runs longer than this ends the process with a message naming it.
  std::chrono::milliseconds frameLimit = std::chrono::seconds(20);
  // Changes the content before the game starts: for fixtures.
  std::function<void(Content&)> amend;
};

struct Spread {
  double median = 0, p99 = 0;
};

struct Measurement {
  Spread logicMs, frameMs;
  int drawCalls = 0;
};

// The whole game with no window. Points are in overlay coordinates.
// What cannot be carried out throws and changes nothing.
class Driver {
 public:
  explicit Driver(const DriveOptions& options);
  ~Driver();

  Game& game() { return *game_; }
  World& world() { return game_->world(); }
  Hand hand() { return Hand(game_->input()); }

  void step(int frames = 1);
  // Steps until a condition holds; false if it still does not after `most` frames.
  bool stepUntil(const std::function<bool()>& condition, int most);
  // Down, two frames, up, two frames.
  void tap(Vec2 point);
  // Taps where the middle of an instance's shape shows; for a kind, its first instance.
  void tap(const Instance& instance) { tap(screenPoint(instance)); }
  void tap(std::string_view kind) { tap(one(kind)); }
  // Down, a straight move over some frames, up.
  void drag(Vec2 from, Vec2 to, int frames = 10);
  void key(Key key);
  void answer(std::string_view text);
  void cancel();
  // Changes room as a button would, and runs a frame.
  void enter(std::string_view room);

  // The room's automatic player plays; true when it stopped early because the run or stage is over.
  bool autoPlay(int frames);
  // Seeded random touches, drags, back keys and prompt answers; gives the rooms visited. `watch` runs after
  // every frame.
  std::set<std::string> monkey(int frames, const std::function<void()>& watch = {});
  Measurement bench(int frames);

  const std::string& room() { return world().room(); }
  int count(std::string_view kind) { return world().all(kind).count(); }
  // The first instance of a kind; throws when there is none.
  Instance& one(std::string_view kind);
  Vec2 screenPoint(const Instance& instance);
  // The strings drawn in the last frame.
  const std::vector<std::string>& texts();
  bool shows(std::string_view text);
  // How often a sound was started since the sounds were last taken.
  int heard(std::string_view sound);
  std::vector<std::string_view> takeSounds();
  // The last frame; needs pixels.
  Image picture();
  void shot(const std::string& path);

 private:
  void runFrame(int framesLeft);
  void stepWatched();
  Player* player();
  void requirePrompt();
  void collectSounds();

  std::unique_ptr<Renderer> renderer_;
  Mixer mixer_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Player> player_;
  int playerVisit_ = -1;
  Random monkeyRandom_;
  std::vector<std::string_view> sounds_;
  FrameWatch watch_;
};

// The baked assets, loaded once for all drivers.
const Assets& sharedAssets();

// The middle and the 99th hundredth of some samples.
Spread spreadOf(std::vector<double> samples);

}  // namespace zorvi
