/*
 * Runs the game frame by frame without a window, turning commands such as taps, drags, keys and
 * room changes into input followed by steps. Commands reach the game through stepWatched, which
 * has the watch time each step; runFrame adds the little rendering that a later picture needs,
 * while bench renders every frame and times it. The automatic player is kept for as long as a
 * visit to a room lasts, and started sounds gather in the driver until they are taken.
 */
#include "drive/driver.h"

#include <chrono>
#include <utility>

#include "app/content.h"
#include "core/navigation.h"
#include "drive/monkey.h"
#include "platform/canvas/painter.h"
#include "platform/desktop/offscreen.h"

namespace zorvi {
namespace {

// A picture may show something made from the frame before it, so a command's last two frames are drawn.
constexpr int kFramesDrawn = 2;

}  // namespace

// Loaded at the first call and kept until the program ends, so games may go on using the
// reference.
const Assets& sharedAssets() {
  static const Assets assets(findAssetsFolder());
  return assets;
}

// Works on its own sorted copy. Of 400 samples the median is at index 200 and the 99th percentile
// at 399 * 99 / 100 = 395; a single sample serves as both, and no samples give zeros.
Spread spreadOf(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::ranges::sort(samples);
  return {samples[samples.size() / 2], samples[(samples.size() - 1) * 99 / 100]};
}

// The game is made in the body because the content may be amended first. The header declares it
// after the renderer and the mixer that it uses, so it is destroyed before them. The monkey's seed
// is the complement of the game's, which keeps the two apart while one seed still fixes both.
Driver::Driver(const DriveOptions& options)
    : renderer_(options.pixels ? makeOffscreenRenderer() : std::make_unique<NullRenderer>()),
      monkeyRandom_(~options.game.seed),
      watch_(options.frameLimit) {
  Content content = zorviContent();
  if (options.amend) options.amend(content);
  game_ = std::make_unique<Game>(options.game, std::move(content), sharedAssets(), *renderer_, mixer_);
}

Driver::~Driver() = default;

void Driver::stepWatched() {
  // The frame about to run is named, hence the + 1. Only the step is watched, not the rendering.
  watch_.begin(game_->frame() + 1, room());
  game_->step();
  watch_.end();
}

// The last frame is left undrawn until its picture is asked for.
void Driver::runFrame(int framesLeft) {
  stepWatched();
  // The count runs down, so step(5) passes 5, 4, 3, 2, 1 and renders the fourth frame alone;
  // step(1) renders none.
  if (framesLeft == kFramesDrawn) game_->render();
  renderer_->finish();  // as showing a frame would; work that queues up holds on to its memory
}

void Driver::step(int frames) {
  for (; frames > 0; --frames) runFrame(frames);
}

// The condition is tested before each step, so one that already holds costs no frame, and once
// more at the end, so that the last step counts.
bool Driver::stepUntil(const std::function<bool()>& condition, int most) {
  for (; most > 0 && !condition(); --most) step();
  return condition();
}

void Driver::tap(Vec2 point) {
  hand().down(point);
  step(2);
  hand().up();
  step(2);
}

void Driver::drag(Vec2 from, Vec2 to, int frames) {
  hand().down(from);
  step();
  for (int i = 1; i <= frames; ++i) {
    // Starting at 1 makes the first move a real one, and the last ends at the target. With no
    // frames the finger lifts where it landed.
    hand().move(from + (to - from) * i / frames);
    step();
  }
  hand().up();
  step(2);
}

void Driver::key(Key key) {
  game_->input().keyDown(key);
  step();
  game_->input().keyUp(key);
  step();
}

void Driver::requirePrompt() {
  if (!game_->device().prompt.isOpen()) throw std::runtime_error("no prompt is open");
}

void Driver::answer(std::string_view text) {
  requirePrompt();
  game_->device().prompt.answer(text);
  step();
}

void Driver::cancel() {
  requirePrompt();
  game_->device().prompt.cancel();
  step();
}

void Driver::enter(std::string_view room) {
  world().goTo(room);
  game_->device().video.leave();
  // Upright games count on being entered from an upright room; the others turn the screen themselves.
  scrRotarVentana(*game_, Orientation::vertical);
  step();
}

Player* Driver::player() {
  // The exchange stores the current visit and gives the one before, so a new player is made once a
  // visit, and otherwise the same one carries on between calls. It is null for a room without an
  // automatic player.
  if (std::exchange(playerVisit_, world().roomVisit()) != world().roomVisit()) player_ = makePlayer(room());
  return player_.get();
}

bool Driver::autoPlay(int frames) {
  Player* const playing = player();
  if (!playing) throw std::runtime_error(room() + " has no automatic player");
  Hand fingers = hand();
  // The visit is compared first, so the player is never asked about a room it was not made for.
  // The loop does not call player() again, which would replace the object that `playing` points
  // to.
  const auto over = [&] { return world().roomVisit() != playerVisit_ || playing->over(world()); };
  for (; frames > 0 && !over(); --frames) {
    playing->play(world(), fingers);
    runFrame(frames);
  }
  // When the frames merely run out, the fingers stay as they are, so that a further call can carry
  // on the same play.
  if (!over()) return false;
  fingers.up();
  return true;
}

std::set<std::string> Driver::monkey(int frames, const std::function<void()>& watch) {
  std::set<std::string> rooms{room()};
  Monkey monkey(*game_, monkeyRandom_);
  for (; frames > 0; --frames) {
    monkey.act();
    runFrame(frames);
    rooms.insert(room());
    if (watch) watch();
  }
  // The record of which fingers are down ends with this Monkey, so all are lifted before the next
  // command.
  for (int touch = 0; touch < kTouches; ++touch) hand().up(touch);
  return rooms;
}

Measurement Driver::bench(int frames) {
  using Time = std::chrono::steady_clock;
  const auto msSince = [](Time::time_point start) {
    return std::chrono::duration<double, std::milli>(Time::now() - start).count();
  };
  // A command before this leaves its last frame undrawn, so that is drawn before any timing.
  game_->render();
  Hand fingers = hand();
  std::vector<double> logic, whole;
  int drawCalls = 0;
  for (; frames > 0; --frames) {
    // The player acts before the clock starts, so its thinking is in neither figure. Once the run
    // is over, the frames go on without it.
    if (Player* playing = player(); playing && !playing->over(world())) playing->play(world(), fingers);
    const long callsBefore = game_->painter().drawCalls();
    const auto start = Time::now();
    stepWatched();
    logic.push_back(msSince(start));
    game_->render();
    renderer_->finish();
    // Both times share one start: a step of 0.4 ms and 3 ms of drawing give 0.4 for the logic and
    // 3.4 for the whole.
    whole.push_back(msSince(start));
    // The painter's count runs on from frame to frame, so the difference is one frame's calls, and
    // the largest is kept.
    drawCalls = std::max(drawCalls, int(game_->painter().drawCalls() - callsBefore));
  }
  return {spreadOf(logic), spreadOf(whole), drawCalls};
}

Instance& Driver::one(std::string_view kind) {
  Instance* found = world().all(kind).first();
  if (!found) throw std::runtime_error("there is no " + std::string(kind) + " in " + room());
  return *found;
}

Vec2 Driver::screenPoint(const Instance& instance) {
  return world().onScreen(instance,
                          instance.shape().empty() ? instance.position() : instance.bounds().centre());
}

const std::vector<std::string>& Driver::texts() { return game_->painter().texts(); }

bool Driver::shows(std::string_view text) { return std::ranges::find(texts(), text) != texts().end(); }

// Taking the sounds empties the game's list, so they are added to the driver's own; heard can then
// be asked repeatedly without losing any.
void Driver::collectSounds() { std::ranges::copy(game_->audio().takeStarted(), std::back_inserter(sounds_)); }

int Driver::heard(std::string_view sound) {
  collectSounds();
  return int(std::ranges::count(sounds_, sharedAssets().sound(sound).name));
}

std::vector<std::string_view> Driver::takeSounds() {
  collectSounds();
  return std::exchange(sounds_, {});
}

Image Driver::picture() {
  if (!renderer_->hasPixels()) throw std::runtime_error("there is no picture without pixels");
  // No step has begun a frame yet, so an empty black one is begun for the rendering below.
  if (game_->frame() == 0) game_->painter().beginFrame(world().overlay(), kBlack);
  game_->render();
  return renderer_->read(0);
}

void Driver::shot(const std::string& path) { writePng(picture(), path); }

}  // namespace zorvi
