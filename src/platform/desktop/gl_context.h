#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/desktop/owned.h"
#include "platform/math/geometry.h"

namespace zorvi {

// Keeps SDL's video running, on the named driver or the desktop's own. Throws when it cannot start.
class Video {
 public:
  explicit Video(const char* driver = nullptr);
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// An SDL window with an OpenGL ES 3 context. Throws when there is none to be had.
class GlContext {
 public:
  GlContext(const Video& video, const char* title, Size size, std::uint32_t windowFlags);

  SDL_Window* window() const { return window_.get(); }
  void makeCurrent() const;

 private:
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<void, SDL_GL_DeleteContext> context_;
};

}  // namespace zorvi
