#include "platform/device/text_prompt.h"

#include <utility>

#include "platform/canvas/canvas.h"
#include "platform/input/input.h"
#include "platform/math/utf8.h"

namespace zorvi {
namespace {

constexpr int kMostCharacters = 60;
constexpr double kButtonRadius = 36;

Vec2 button(Size overlay, int side) { return TextPrompt::field(overlay).centre() + Vec2{side * 70.0, 90}; }

}  // namespace

int TextPrompt::open(std::string_view caption, std::string_view defaultText) {
  open_ = selected_ = true;
  frames_ = 0;
  caption_ = caption;
  text_ = defaultText;
  composing_.clear();
  return ++id_;
}

void TextPrompt::type(std::string_view text) {
  if (std::exchange(selected_, false)) text_.clear();
  composing_.clear();
  if (characterCount(text_) + characterCount(text) <= kMostCharacters) text_ += text;
}

void TextPrompt::eraseLast() {
  if (std::exchange(selected_, false)) text_.clear();
  while (!text_.empty()) {
    const bool whole = beginsCharacter(text_.back());
    text_.pop_back();
    if (whole) break;
  }
}

void TextPrompt::answer(std::string_view text) {
  if (std::exchange(open_, false)) answer_ = {id_, true, std::string(text)};
}

void TextPrompt::cancel() {
  if (std::exchange(open_, false)) answer_ = {id_, false, ""};
}

std::optional<PromptAnswer> TextPrompt::takeAnswer() { return std::exchange(answer_, std::nullopt); }

Rect TextPrompt::field(Size overlay) {
  return Rect::sized(overlay.width / 2.0 - 170, overlay.height / 2.0 - 40, 340, 56);
}

void TextPrompt::update(const Input& input, Size overlay) {
  ++frames_;
  if (input.key(Key::back).pressed) cancel();
  for (const Touch& touch : input.touches()) {
    if (!touch.pressed) continue;
    if (distance(touch.overlay, button(overlay, -1)) <= kButtonRadius) cancel();
    if (distance(touch.overlay, button(overlay, 1)) <= kButtonRadius) accept();
  }
}

void TextPrompt::draw(const Canvas& canvas, Size overlay) const {
  const Rect box = field(overlay);
  canvas.rectangle(Rect::sized(0, 0, overlay.width, overlay.height), kInk, 0.7);
  canvas.rectangle(box, kCream);
  canvas.text(caption_, {.x = box.centre().x, .y = box.top - 30});
  canvas.text(text_ + composing_,
              {.x = box.centre().x, .y = box.centre().y, .colour = kInk, .maxWidth = box.width()});
  canvas.circle({button(overlay, -1), kButtonRadius}, Colour::hex(0xd9376e));
  canvas.circle({button(overlay, 1), kButtonRadius}, Colour::hex(0x35995c));
}

}  // namespace zorvi
