/*
 * Starts SDL's video and opens a window with its OpenGL context, throwing with SDL's own message
 * on failure. A GlContext asks for a Video only as proof that video is running; it keeps no
 * reference, so the Video must outlive it.
 */
#include "platform/desktop/gl_context.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/desktop/heap.h"

namespace zorvi {

Video::Video(const char* driver) {
  prepareHeapForTextures();
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  // Only a window answers the request to quit that SDL makes of a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, driver ? "1" : "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("there is no display to draw on ({})", SDL_GetError()));
  }
}

GlContext::GlContext(const Video&, const char* title, Size size, std::uint32_t windowFlags) {
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                 size.height, windowFlags | SDL_WINDOW_OPENGL));
  if (window_) context_.reset(SDL_GL_CreateContext(window()));
  // Without a window no context is tried, so this one check covers both failures.
  if (!context_) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
}

void GlContext::makeCurrent() const {
  if (SDL_GL_GetCurrentContext() != context_.get()) SDL_GL_MakeCurrent(window(), context_.get());
}

}  // namespace zorvi
