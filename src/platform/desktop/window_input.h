#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "platform/desktop/window.h"
#include "platform/game.h"

namespace zorvi {

// Hands a window's mouse, fingers, keys and typing to a game, and the game's clipboard to the desktop.
class WindowInput {
 public:
  WindowInput(const Window& window, Game& game);

  // Delivers what has happened since the last call. False once the player has closed the window.
  bool poll();

 private:
  using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

  void onMouseButton(const SDL_MouseButtonEvent& event);
  void onMouseMotion(const SDL_MouseMotionEvent& event);
  void onFinger(const SDL_TouchFingerEvent& event);
  void onKey(const SDL_KeyboardEvent& event);
  void editPrompt(const SDL_KeyboardEvent& event);
  void followPrompt();
  void followClipboard();

  const Window& window_;
  Input& input_;
  Game& game_;
  std::array<std::optional<Finger>, kTouches> fingers_;  // what holds each touch
  std::string copied_;
};

}  // namespace zorvi
