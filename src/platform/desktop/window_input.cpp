/*
 * Translates SDL events into touches, keys and prompt edits for the game, and carries the game's
 * prompt and clipboard state back to SDL. Each poll() first brings SDL into line with the game,
 * then drains the event queue through the handlers. Mouse and fingers share the slots of fingers_,
 * whose index is the touch number that the game sees. While the prompt is open, key presses go to
 * it and not to the game's input.
 */
#include "platform/desktop/window_input.h"

#include <algorithm>

namespace zorvi {
namespace {

// The mouse holds touch 0 as a finger would.
constexpr std::pair<SDL_TouchID, SDL_FingerID> kMouse{SDL_MOUSE_TOUCHID, 0};

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::back},
                                                 {SDLK_BACKSPACE, Key::back},
                                                 {SDLK_AC_BACK, Key::back},
                                                 {SDLK_SPACE, Key::space},
                                                 {SDLK_RIGHT, Key::right}};

std::optional<Key> keyOf(SDL_Keycode code) {
  // SDL's letter codes run in sequence, so SDLK_c is two past SDLK_a and gives 'C'.
  if (code >= SDLK_a && code <= SDLK_z) return letterKey(char('A' + code - SDLK_a));
  for (const auto& [known, key] : kKeys) {
    if (known == code) return key;
  }
  return std::nullopt;
}

}  // namespace

WindowInput::WindowInput(const Window& window, Game& game)
    : window_(window), input_(game.input()), game_(game) {
  // SDL would otherwise also report a finger as a mouse, and one tap would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

bool WindowInput::poll() {
  // Both run before the events, so that what the game changed since the last poll reaches SDL
  // first.
  followPrompt();
  followClipboard();
  TextPrompt& prompt = game_.device().prompt;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        onMouseButton(event.button);
        break;
      case SDL_MOUSEMOTION:
        onMouseMotion(event.motion);
        break;
      case SDL_MOUSEWHEEL:
        input_.turnWheel(event.wheel.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        onFinger(event.tfinger);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        onKey(event.key);
        break;
      case SDL_TEXTINPUT:
        // The prompt may have closed earlier in this same loop, while SDL's text input stays on
        // until the next followPrompt().
        if (prompt.isOpen()) prompt.type(event.text.text);
        break;
      case SDL_TEXTEDITING:
        if (prompt.isOpen()) prompt.compose(event.edit.text);
        break;
      default:
        break;
    }
  }
  return true;
}

void WindowInput::onMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 point{double(event.x), double(event.y)};
  // A press needs touch 0 to be free and must fall on the picture. A release is heard anywhere, so
  // that a drag ending on the bars still lets go.
  if (event.state == SDL_PRESSED && !fingers_[0] && window_.isOnPicture(point)) {
    fingers_[0] = kMouse;
    input_.touchDown(0, window_.toOverlay(point), point);
  } else if (event.state == SDL_RELEASED && fingers_[0] == kMouse) {
    fingers_[0].reset();
    input_.touchUp(0);
  }
}

void WindowInput::onMouseMotion(const SDL_MouseMotionEvent& event) {
  const Vec2 point{double(event.x), double(event.y)};
  // The pointer is reported even with no button down; the touch moves only while the mouse holds
  // it.
  input_.movePointer(window_.toOverlay(point));
  if (fingers_[0] == kMouse) input_.touchMove(0, window_.toOverlay(point), point);
}

// A new finger takes the first free touch; a sixth is not heard, and neither is a touchpad.
void WindowInput::onFinger(const SDL_TouchFingerEvent& event) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Finger finger{event.touchId, event.fingerId};
  const bool isNew = event.type == SDL_FINGERDOWN;
  // A new finger looks for an empty slot, any other event for the slot its finger holds. If
  // fingers hold 0 and 1 and the first lifts, the next one down gets 0 while the other stays 1.
  const auto holder = std::ranges::find(fingers_, isNew ? std::nullopt : std::optional(finger));
  // Also drops the moves and the lift of a finger that came down off the picture, since it never
  // got a slot.
  if (holder == fingers_.end()) return;
  const int touch = int(holder - fingers_.begin());
  const Size size = window_.size();
  // SDL gives finger positions as fractions of the window: 0.5 across a width of 960 is 480.
  const Vec2 point{double(event.x) * size.width, double(event.y) * size.height};
  if (isNew) {
    // Leaves before the slot is filled, so it stays free for another finger.
    if (!window_.isOnPicture(point)) return;
    *holder = finger;
    input_.touchDown(touch, window_.toOverlay(point), point);
  } else if (event.type == SDL_FINGERMOTION) {
    input_.touchMove(touch, window_.toOverlay(point), point);
  } else {
    holder->reset();
    input_.touchUp(touch);
  }
}

void WindowInput::onKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = keyOf(event.keysym.sym);
  if (event.state == SDL_RELEASED) {
    // Releases pass even with the prompt open, so a key held down as it opened does not stay down.
    // Input may thus hear a release whose press went to the prompt.
    if (key) input_.keyUp(*key);
  } else if (game_.device().prompt.isOpen()) {
    editPrompt(event);
  } else if (key && !event.repeat) {
    input_.keyDown(*key);
  }
}

void WindowInput::editPrompt(const SDL_KeyboardEvent& event) {
  TextPrompt& prompt = game_.device().prompt;
  const SDL_Keycode code = event.keysym.sym;
  // Stands before the check for repeats, so holding backspace goes on erasing, while accepting and
  // cancelling take a fresh press.
  if (code == SDLK_BACKSPACE) prompt.eraseLast();
  if (event.repeat) return;
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) prompt.accept();
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) prompt.cancel();
}

// The input method is on only while the prompt is open, and shows its choices beside the field.
void WindowInput::followPrompt() {
  const bool open = game_.device().prompt.isOpen();
  // Compares with SDL's own state, so the calls below run only on a change. The field's place is
  // therefore worked out once per opening.
  if (open == bool(SDL_IsTextInputActive())) return;
  if (!open) return SDL_StopTextInput();
  const Rect field = TextPrompt::field(game_.world().overlay());
  const Vec2 corner = window_.fromOverlay({field.left, field.top});
  // The difference of two converted corners gives the field's size in window coordinates, with the
  // offset of the bars cancelled out.
  const Vec2 extent = window_.fromOverlay({field.right, field.bottom}) - corner;
  const SDL_Rect area{int(corner.x), int(corner.y), int(extent.x), int(extent.y)};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

void WindowInput::followClipboard() {
  // Writes only on a change; otherwise each poll would overwrite what the player has copied in
  // another program.
  if (copied_ == game_.device().clipboard) return;
  copied_ = game_.device().clipboard;
  SDL_SetClipboardText(copied_.c_str());
}

}  // namespace zorvi
