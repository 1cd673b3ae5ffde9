#include "platform/desktop/offscreen.h"

#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/assets/assets.h"
#include "platform/desktop/gl_renderer.h"

namespace zorvi {
namespace {

// From the program's folder: beside it, above a test program, and in an installed prefix.
constexpr std::array kAssetFolders{"assets", "../assets", ZORVI_INSTALLED_ASSETS};

// Draws its screen in a framebuffer of its own; the window is there only to hold the context.
class OffscreenRenderer final : private Video, public GlRenderer {
 public:
  OffscreenRenderer() : Video("offscreen"), GlRenderer(*this, "", {1, 1}, SDL_WINDOW_HIDDEN) {
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glGenFramebuffers(1, &screen_.framebuffer);
    fitScreen({1, 1});
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }

 private:
  // The buffers only grow, so that rooms that turn between portrait and landscape do not make new ones each
  // time: the old ones linger in the driver for a while, and the memory swings by screenfuls.
  Surface placeScreen(Size overlay) override {
    const Size needed{std::max(allotted_.width, overlay.width), std::max(allotted_.height, overlay.height)};
    if (needed != allotted_) {
      allot(colour_, GL_RGB8, needed);
      allot(depth_, GL_DEPTH_COMPONENT24, needed);
      allotted_ = needed;
    }
    screen_.box.size = overlay;
    return screen_;
  }

  static void allot(GLuint buffer, GLenum format, Size size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.width, size.height);
  }

  GLuint colour_ = 0, depth_ = 0;
  Size allotted_;
  Surface screen_;
};

}  // namespace

std::unique_ptr<Renderer> makeOffscreenRenderer() { return std::make_unique<OffscreenRenderer>(); }

void writePng(const Image& image, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  const auto write = [](void* to, void* bytes, int count) {
    static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
  };
  const bool encoded =
      !image.pixels.empty() &&
      stbi_write_png_to_func(write, &file, image.size.width, image.size.height, 4, image.pixels.data(), 0);
  if (!encoded || !file.flush()) throw std::runtime_error("cannot write " + path);
}

std::string findAssetsFolder() {
  const Owned<char, SDL_free> base(SDL_GetBasePath());
  const std::filesystem::path program = base ? base.get() : ".";
  for (const char* candidate : kAssetFolders) {
    const std::filesystem::path folder = (program / candidate).lexically_normal();
    if (std::error_code error; is_directory(folder, error)) return folder.string();
  }
  throw AssetError("the assets are missing: there is no folder " + (program / kAssetFolders[0]).string());
}

}  // namespace zorvi
