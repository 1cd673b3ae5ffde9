/*
 * Records drawing as a list of commands and replays it in order to the renderer. Quads join an
 * earlier batch of equal state where that leaves the picture unchanged; clears and screen copies
 * stay where they were recorded, since barrier_ stops later quads from joining anything before
 * them. A frame runs from beginFrame through the scene to endScene, then the overlay, until flush
 * plays the list. Commands share ownership of their textures, so a target or text page may be
 * dropped while drawing from it still waits.
 */
#include "platform/canvas/painter.h"

#include <algorithm>
#include <span>
#include <utility>

namespace zorvi {
namespace {

constexpr std::size_t kLookBack = 24;    // batches searched for one that a quad can join
constexpr std::size_t kMostCovers = 64;  // rectangles that a batch keeps apart
constexpr std::size_t kNoCommand = ~std::size_t{0};
constexpr Size kTextPage{1024, 1024};

bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

Texture::Texture(Painter& painter, Size size)
    : size(size), id(painter.renderer_.createTexture(size, false)), painter_(painter) {
  ++painter_.textures_;
}

Texture::~Texture() {
  painter_.renderer_.destroyTexture(id);
  --painter_.textures_;
}

struct Painter::Command {
  enum class Type : std::uint8_t { nothing, draw, clear, copyScreen };

  Type type = Type::nothing;
  DrawState state;
  std::array<std::shared_ptr<Texture>, 3> held;  // alive until it has been drawn
  std::vector<Vertex> vertices;
  std::vector<Rect> covers;  // where its quads lie, in clip space
  Rect cover;
  Colour colour;
  double alpha = 0;

  bool touches(const Rect& area) const {
    return overlap(cover, area) &&
           std::any_of(covers.begin(), covers.end(), [&](const Rect& part) { return overlap(part, area); });
  }
};

// Laid-out lines, packed in shelves on one page. Should it fill up within a frame, a fresh one takes over.
class Painter::TextCache {
 public:
  // The reference holds until the lines are forgotten, which a later call may do when it opens a
  // new page, so use it before asking for another line.
  const TextPicture& picture(Painter& painter, std::string_view text, int pixelSize) {
    key_.assign(1, char(pixelSize)).append(text);
    if (const auto found = lines_.find(key_); found != lines_.end()) return found->second;

    const TextImage line = painter.renderer_.rasterise(text, pixelSize);
    const Size size = line.image.size;
    if (x_ + size.width > kTextPage.width) x_ = 0, y_ += shelf_, shelf_ = 0;
    if (!page_ || y_ + size.height > kTextPage.height || size.width > page_->size.width) {
      page_ = std::make_shared<Texture>(
          painter, Size{std::max(kTextPage.width, size.width), std::max(kTextPage.height, size.height)});
      forget();
    }
    if (!line.image.pixels.empty()) painter.renderer_.updateTexture(page_->id, x_, y_, line.image);
    const double width = page_->size.width, height = page_->size.height;
    const SpriteFrame frame{
        .texture = page_,
        .uv = Rect::sized(x_ / width, y_ / height, size.width / width, size.height / height),
        .area = Rect::sized(-line.line.left, -line.line.top, size.width, size.height)};
    x_ += size.width;
    shelf_ = std::max(shelf_, size.height);
    return lines_[key_] = {frame, {line.line.width(), line.line.height()}};
  }
  // Empties a page that is nearly full, to use it again. Nothing may wait to be drawn from it.
  void recycle(Renderer& renderer) {
    // Waits until the current shelf starts at row 768 or further down. There is a page by then,
    // since y_ grows only after lines have been placed.
    if (y_ < kTextPage.height * 3 / 4) return;
    renderer.clear(page_->id, kBlack, 0);
    forget();
  }
  bool hasPage() const { return page_ != nullptr; }

 private:
  void forget() {
    lines_.clear();
    x_ = y_ = shelf_ = 0;
  }

  std::unordered_map<std::string, TextPicture> lines_;
  std::shared_ptr<Texture> page_;
  std::string key_;
  int x_ = 0, y_ = 0, shelf_ = 0;
};

Painter::Painter(const Assets& assets, Renderer& renderer)
    : assets_(assets),
      renderer_(renderer),
      hasPixels_(renderer.hasPixels()),
      atlas_(assets, renderer),
      sceneCopy_(kNoCommand),
      textCache_(std::make_unique<TextCache>()) {}

Painter::~Painter() = default;

void Painter::beginFrame(Size overlay, Colour background) {
  // What still goes into render targets is drawn before the atlas it may read from is emptied;
  // screen drawing left waiting is dropped.
  if (std::exchange(newPictures_, false)) {
    flush(false);
    atlas_.clear();
  }
  overlay_ = overlay;
  screen_ = renderer_.fitScreen(overlay);
  texts_.clear();
  clear(nullptr, background, 1);
}

void Painter::endScene() {
  if (!hasPixels_) return;
  // A copy has to run before the overlay is drawn, yet it may be asked for only later, so its
  // place is kept here. The barrier keeps overlay quads out of the scene's batches, and so out of
  // the image.
  sceneCopy_ = used_;
  append();  // becomes a copy of the screen if the frame image is asked for
  barrier_ = used_;
}

void Painter::flush(bool screen) {
  if (used_ == 0) return;
  for (Command& command : std::span(commands_).first(used_)) {
    if (command.type == Command::Type::copyScreen && screen) renderer_.copyScreen(command.held[0]->id);
    if (screen || command.state.target != 0) {
      if (command.type == Command::Type::clear)
        renderer_.clear(command.state.target, command.colour, command.alpha);
      if (command.type == Command::Type::draw) drawCalls_ += renderer_.draw(command.state, command.vertices);
    }
    command.held = {};
  }
  used_ = barrier_ = 0;
  sceneCopy_ = kNoCommand;
  atlas_.release();
  textCache_->recycle(renderer_);
}

int Painter::targetCount() const {
  return textures_ - (frameImage_ ? 1 : 0) - (textCache_->hasPage() ? 1 : 0);
}

// Where a frame's pixels lie until the next flush.
Atlas::Place Painter::place(const SpriteFrame& frame) {
  if (frame.texture) return {frame.texture->id, frame.uv};
  const auto& [page, whole] = atlas_.hold(frame.image);
  // A part from 0.2 with width 0.5, in an image that starts at 0.5 and is 0.25 wide on the page,
  // starts at 0.5 + 0.2 * 0.25 = 0.55 and is 0.125 wide.
  const Rect& part = frame.uv;
  return {page, Rect::sized(whole.left + part.left * whole.width(), whole.top + part.top * whole.height(),
                            part.width() * whole.width(), part.height() * whole.height())};
}

const TextPicture& Painter::textPicture(std::string_view text, int pixelSize) {
  return textCache_->picture(*this, text, pixelSize);
}

Sprite Painter::frameImage() {
  const Rect box = Rect::sized(0, 0, overlay_.width, overlay_.height);
  if (!frameImage_ || frameImage_->box != box || frameImage_->frames[0].texture->size != screen_) {
    const SpriteFrame frame{
        .texture = std::make_shared<Texture>(*this, screen_), .uv = {0, 0, 1, 1}, .area = box};
    frameImage_ = std::make_shared<const SpriteData>(SpriteData{.box = box, .frames = {frame}});
  }
  if (hasPixels_) copyScene();
  return frameImage_;
}

void Painter::copyScene() {
  // During the scene, each call copies what has been drawn so far. After endScene it fills the
  // reserved slot instead, and asking again adds no command.
  const bool inScene = sceneCopy_ == kNoCommand;
  Command& copy = inScene ? append() : commands_[sceneCopy_];
  copy.type = Command::Type::copyScreen;
  copy.held[0] = frameImage_->frames[0].texture;
  if (inScene) barrier_ = used_;
}

void Painter::noteText(std::string_view text) { texts_.emplace_back(text); }

void Painter::clear(const std::shared_ptr<Texture>& target, Colour colour, double alpha) {
  if (!hasPixels_) return;
  Command& command = append();
  command.type = Command::Type::clear;
  command.state.target = target ? target->id : 0;
  command.held[0] = target;
  command.colour = colour;
  command.alpha = alpha;
  // A clear has no covers, so touches alone would let a later quad join a batch before it and be
  // wiped.
  barrier_ = used_;
}

// A quad joins the latest batch of its state, as long as nothing drawn since then lies where it does.
void Painter::add(const DrawState& state, const Held& textures, const std::array<Vertex, 4>& quad,
                  const Rect& cover) {
  Command* batch = nullptr;
  // Take batches of states A and B, and a quad of state A. If it lies apart from B, it passes B
  // and joins A; if they overlap, the search stops and a new batch keeps the order. Another target
  // also ends the search, since one may read what the other draws.
  for (std::size_t i = used_; i > barrier_ && used_ - i < kLookBack; --i) {
    Command& earlier = commands_[i - 1];
    if (earlier.state == state) batch = &earlier;
    if (batch || earlier.state.target != state.target || earlier.touches(cover)) break;
  }
  if (!batch) {
    batch = &append();
    batch->type = Command::Type::draw;
    batch->state = state;
    batch->cover = cover;
    for (std::size_t i = 0; i < textures.size(); ++i) batch->held[i] = *textures[i];
  }
  batch->vertices.insert(batch->vertices.end(), quad.begin(), quad.end());
  batch->cover = batch->cover.joined(cover);
  if (batch->covers.size() < kMostCovers) {
    batch->covers.push_back(cover);
  } else {
    // From the 65th quad on, the last rectangle grows. It may then claim empty space, which can
    // cost a batch but never the order.
    batch->covers.back() = batch->covers.back().joined(cover);
  }
}

Painter::Command& Painter::append() {
  if (used_ == commands_.size()) commands_.emplace_back();
  Command& command = commands_[used_++];
  command.type = Command::Type::nothing;
  command.state = {};
  command.vertices.clear();
  command.covers.clear();
  return command;
}

}  // namespace zorvi
