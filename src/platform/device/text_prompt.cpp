/*
 * Runs one text prompt at a time, from open to a single PromptAnswer that waits for takeAnswer.
 * Edits change text_ while the prompt is open; accept, answer and cancel all close it by testing
 * and clearing open_, so the first of them decides. The selected_ flag makes the first edit
 * replace the default text. update and draw place the buttons from the same constants, measured
 * from the panel's origin.
 */
#include "platform/device/text_prompt.h"

#include <utility>

#include "platform/canvas/canvas.h"
#include "platform/input/input.h"
#include "platform/math/utf8.h"

namespace zorvi {
namespace {

constexpr int kMostCharacters = 20;  // a longer name would be thrown away
constexpr int kFadeFrames = 8, kBlinkFrames = 32;
constexpr Colour kShade = Colour::hex(0x1d1238);

// Around the panel's origin.
constexpr Rect kField = Rect::sized(-170, -42, 340, 60);
constexpr Rect kCancelButton = Rect::sized(-159, 34, 148, 68), kOkButton = Rect::sized(11, 34, 148, 68);
constexpr double kCaptionY = -75, kCaptionWidth = 360, kFieldMargin = 18;

// Below the middle, since the pet peeps over it.
Vec2 panel(Size overlay) { return {overlay.width / 2.0, overlay.height / 2.0 + 60}; }

}  // namespace

int TextPrompt::open(std::string_view caption, std::string_view defaultText) {
  open_ = selected_ = true;
  frames_ = 0;
  caption_ = caption;
  text_ = defaultText;
  composing_.clear();
  // Ids start at 1, so none equals the 0 of a default PromptAnswer. Opening over an open prompt
  // replaces it, and the earlier id then gets no answer.
  return ++id_;
}

void TextPrompt::type(std::string_view text) {
  // Reads the flag and clears it in one go, so later typing adds to the text.
  if (std::exchange(selected_, false)) text_.clear();
  composing_.clear();
  // A piece that would pass the limit is refused whole, not cut: after 18 characters, 3 more add
  // nothing.
  if (characterCount(text_) + characterCount(text) <= kMostCharacters) text_ += text;
}

void TextPrompt::eraseLast() {
  if (std::exchange(selected_, false)) text_.clear();
  // Pops bytes up to and including the one that begins the last character, so a letter of two
  // bytes goes in two turns and no half of it stays behind.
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
  const Vec2 origin = panel(overlay);
  return Rect::sized(origin.x + kField.left, origin.y + kField.top, kField.width(), kField.height());
}

void TextPrompt::update(const Input& input, Size overlay) {
  ++frames_;
  if (input.key(Key::back).pressed) cancel();
  for (const Touch& touch : input.touches()) {
    if (!touch.pressed) continue;
    // Taking away the panel's origin brings the touch into the buttons' coordinates. The buttons
    // lie 22 apart, so one touch cannot hit both.
    if (kCancelButton.contains(touch.overlay - panel(overlay))) cancel();
    if (kOkButton.contains(touch.overlay - panel(overlay))) accept();
  }
}

void TextPrompt::draw(const Canvas& canvas, Size overlay) const {
  // Falls from 1 to 0 over 8 frames. At frame 4 it is 0.5: the shade has opacity 0.35 and the
  // panel stands 10 below its place.
  const double hidden = std::max(0.0, 1 - double(frames_) / kFadeFrames);
  canvas.rectangle(Rect::sized(0, 0, overlay.width, overlay.height), kShade, 0.7 * (1 - hidden));
  const Vec2 origin = panel(overlay) + Vec2{0, 40 * hidden * hidden};
  const auto show = [&](SpriteRef picture, Vec2 at) {
    canvas.draw(picture, {.x = origin.x + at.x, .y = origin.y + at.y});
  };
  show("spr_prompt_panel", {});
  show("spr_prompt_cancel", kCancelButton.centre());
  show("spr_prompt_ok", kOkButton.centre());
  canvas.text(caption_,
              {.x = origin.x, .y = origin.y + kCaptionY, .colour = kInk, .maxWidth = kCaptionWidth});

  const bool highlighted = selected_ && !text_.empty() && composing_.empty();
  if (highlighted) show("spr_prompt_selection", kField.centre());
  // Text still being composed hides a selected default, which typing would replace; otherwise it
  // follows what is already typed.
  const std::string line = selected_ && !composing_.empty() ? composing_ : text_ + composing_;
  const bool caret = !highlighted && frames_ / kBlinkFrames % 2 == 0;
  // A thin space is about as wide as the caret, so a line that must shrink to fit does not throb.
  canvas.text(highlighted ? line : line + (caret ? "|" : "\u2009"),
              {.x = origin.x + kField.left + kFieldMargin,
               .y = origin.y + kField.centre().y + 1,
               .scale = 1.2,
               .colour = kInk,
               .across = Align::start,
               .maxWidth = kField.width() - 3 * kFieldMargin});
}

}  // namespace zorvi
