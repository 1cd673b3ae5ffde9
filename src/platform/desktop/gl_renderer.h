#pragma once

#include <epoxy/gl.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/canvas/renderer.h"
#include "platform/desktop/gl_context.h"
#include "platform/desktop/gl_program.h"
#include "platform/desktop/text_shaper.h"

namespace zorvi {

// A box of pixels in a framebuffer.
struct PixelBox {
  int x = 0, y = 0;
  Size size;
  bool operator==(const PixelBox&) const = default;
};

// The renderer on OpenGL ES 3. A child class says where its screen lies. What it makes goes with its context.
class GlRenderer : public Renderer {
 public:
  bool hasPixels() const override { return true; }
  TextureId createTexture(Size size, bool mipmaps) override;
  void updateTexture(TextureId texture, int x, int y, const Image& image) override;
  void destroyTexture(TextureId texture) override;
  Size fitScreen(Size overlay) override;
  void clear(TextureId target, Colour colour, double alpha) override;
  int draw(const DrawState& state, std::span<const Vertex> quads) override;
  void copyScreen(TextureId into) override;
  Image read(TextureId target) override;
  void finish() override;
  TextImage rasterise(std::string_view text, int pixelSize) override {
    return text_.rasterise(text, pixelSize);
  }

  const GlContext& context() const { return context_; }

 protected:
  // Something to draw on. The screen's rows run upwards, a texture's downwards.
  struct Surface {
    GLuint framebuffer = 0;
    PixelBox box;
  };

  GlRenderer(const Video& video, const char* title, Size size, std::uint32_t windowFlags);

  // Where an overlay of this size goes. It must leave the framebuffer bindings as they are.
  virtual Surface placeScreen(Size overlay) = 0;

 private:
  struct TextureData {
    Size size;
    bool mipmaps = false;
    GLuint framebuffer = 0;  // made when first needed
  };
  // What OpenGL was last told, so that nothing is told twice.
  struct Told {
    std::optional<GLuint> framebuffer, program, sampler;
    std::array<std::optional<GLuint>, 2> textures;
    std::optional<GLint> unit;
    std::optional<PixelBox> viewport, scissor;
    std::optional<Blend> blend;
    std::optional<bool> scissorTest, depthTest;
  };

  void setUpQuads();
  Surface surface(TextureId target);
  Surface drawOn(TextureId target);
  void bindFramebuffer(GLuint framebuffer);
  void bindTexture(Unit unit, GLuint texture);
  void useScissor(const std::optional<PixelBox>& box);
  void useBlend(Blend blend);
  void useDepthTest(bool test);
  void useProgram(const DrawState& state, const PixelBox& box);

  GlContext context_;
  TextShaper text_;
  Surface screen_;
  bool depthIsStale_ = true;
  TextureId white_ = 0;
  GLuint mipmapSampler_ = 0;  // without it a texture is read from its finest level
  std::unordered_map<TextureId, TextureData> textures_;
  std::map<std::string, GlProgram, std::less<>> programs_;
  Told told_;
};

}  // namespace zorvi
