/*
 * Builds the parts of a running game and drives them frame by frame. Each step takes in the input,
 * lets a showing video or an open prompt use it first, hands out answers, and then updates and
 * draws the world. A showing video stops the world, while a prompt leaves it running without
 * input. Sound and storage end their frame last, after the handlers have run.
 */
#include "platform/game.h"

#include <fmt/core.h>

#include <cstdio>

#include "platform/canvas/painter.h"

namespace zorvi {

// Members are built in the order the class declares them: content_ first, so that storage_ can
// read its marks, and world_ last, when the parts it may reach through the game exist.
Game::Game(const GameOptions& options, Content content, const Assets& assets, Renderer& renderer,
           Mixer& mixer)
    : content_(std::move(content)),
      assets_(assets),
      developer_(options.developer),
      random_(options.seed),
      clock_(options.now),
      storage_(options.saves, content_.saveMarks, Storage::Use::playing),
      input_(options.developer),
      audio_(assets, mixer),
      device_(options.device, options.language, options.video),
      painter_(std::make_unique<Painter>(assets, renderer)),
      world_(*this, content_) {
  world_.restartGame();
  world_.changeRoom();
  storage_.flush();
}

// Stands here because unique_ptr needs the complete Painter to delete it.
Game::~Game() = default;

void Game::setUp() {
  // Old globals go before the modules set up, so that what those store survives.
  state_.clear();
  audio_.stopAll();
  world_.setOverlay(kPortrait);
  device_.setWindowShape(kPortrait);
  for (const auto& setUpModule : content_.setUps) setUpModule(*this);
}

void Game::deliverAnswers() {
  if (const auto answer = device_.prompt.takeAnswer()) {
    for (Instance& instance : world_.all()) instance.promptAnswered(*answer);
  }
  if (const auto answer = device_.video.takeAnswer()) {
    for (Instance& instance : world_.all()) instance.videoAnswered(*answer);
  }
}

void Game::step() {
  painter_->flush(false);
  ++frame_;
  input_.beginFrame();
  // The video comes before the prompt, which gets no update while both are up.
  if (device_.video.isShowing() || device_.prompt.isOpen()) {
    if (device_.video.isShowing()) {
      device_.video.update(input_, world_.overlay());
    } else {
      device_.prompt.update(input_, world_.overlay());
    }
    // Comes after the update, which still needs the presses; the world then sees nothing held
    // either.
    input_.drop();
  }
  deliverAnswers();

  // Asked again, since the video's update and the answer handlers have run in between.
  const bool paused = device_.video.isShowing();
  if (paused) {
    painter_->beginFrame(world_.overlay(), kInk);
  } else {
    world_.update();
    world_.draw(*painter_);
  }
  const Size overlay = world_.overlay();
  const Canvas top(*painter_, Projection::flat(Rect::sized(0, 0, overlay.width, overlay.height)));
  if (paused) {
    device_.video.draw(top, overlay);
  } else {
    device_.bridge.draw(top);
    if (device_.prompt.isOpen()) device_.prompt.draw(top, overlay);
    world_.changeRoom();
  }
  audio_.endFrame();
  storage_.endFrame();
}

void Game::render() { painter_->flush(true); }

void Game::debug(std::string_view message) const {
  if (developer_) fmt::print(stderr, "{}\n", message);
}

}  // namespace zorvi
