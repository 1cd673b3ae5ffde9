#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/geometry.h"

namespace zorvi {

class Canvas;
class Input;

// The answer to a text prompt; `ok` is false when the player cancelled.
struct PromptAnswer {
  int id = 0;
  bool ok = false;
  std::string text;
};

// Asks the player for a line of text, over the running game. While it is open it takes all input.
class TextPrompt {
 public:
  // Gives the id that the answer will bear. The default text starts selected, so typing replaces it.
  int open(std::string_view caption, std::string_view defaultText);
  bool isOpen() const { return open_; }
  const std::string& caption() const { return caption_; }
  const std::string& text() const { return text_; }

  // From the keyboard and the input method.
  void type(std::string_view text);
  void compose(std::string_view text) { composing_ = text; }
  void eraseLast();
  void accept() { answer(text_); }
  void answer(std::string_view text);
  void cancel();

  // Where the typed text stands in an overlay of this size.
  static Rect field(Size overlay);
  void update(const Input& input, Size overlay);
  void draw(const Canvas& canvas, Size overlay) const;
  std::optional<PromptAnswer> takeAnswer();

 private:
  int id_ = 0, frames_ = 0;
  bool open_ = false, selected_ = false;
  std::string caption_, text_, composing_;
  std::optional<PromptAnswer> answer_;
};

}  // namespace zorvi
