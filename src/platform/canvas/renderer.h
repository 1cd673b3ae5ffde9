// What the canvas needs of a graphics backend. All pixels are premultiplied RGBA, top row first.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/math/colour.h"
#include "platform/math/geometry.h"

namespace zorvi {

// 0 is the screen as a target, and plain white as a texture.
using TextureId = std::uint32_t;

// A position in clip space, where (-1, -1) is the target's top left corner.
struct Vertex {
  float x, y, z, w, u, v;
  std::array<std::uint8_t, 4> tint;
};

enum class Blend : std::uint8_t {
  normal,    // one, inverse source alpha: a tint with alpha 0 makes it additive
  subtract,  // zero, inverse source colour
  replace,   // no blending
};

// The body of a GLSL ES 3.00 fragment shader. It finds these declared, with high precision:
//   uniform sampler2D image;  in vec2 uv;  in vec4 tint;  out vec4 colour;
//   vec2 targetUv();  // the pixel's place on the target, (0, 0) at its top left and (1, 1) at its bottom
//   right
// The plain shader is `void main() { colour = texture(image, uv) * tint; }`.
struct Shader {
  std::string_view source;
};

// An input of a shader: a float, vec2, vec3 or vec4, as the shader declares it.
struct Uniform {
  std::string_view name;
  std::array<double, 4> value{};
  bool operator==(const Uniform&) const = default;
};

struct DrawState {
  TextureId target = 0, texture = 0;
  Blend blend = Blend::normal;
  bool depthTest = false;          // test (nearer or equal) and write; the screen alone has depth
  double alphaTest = -1;           // texels with this alpha or less are dropped; for the plain shader
  std::optional<Rect> clip;        // fractions of the target
  const Shader* shader = nullptr;  // none: the plain one
  std::array<Uniform, 3> uniforms{};
  std::string_view samplerName;
  TextureId sampler = 0;

  bool operator==(const DrawState&) const = default;
};

struct Image {
  Size size;
  std::vector<std::uint8_t> pixels;
};

// One line of white text.
struct TextImage {
  Image image;
  Rect line;  // the line's box in the image: the text's advance by the main font's height
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // False for a backend without pixels, for which nothing needs drawing.
  virtual bool hasPixels() const = 0;

  // A plain texture begins transparent and can be a target. One with mipmaps begins undefined and is filled
  // by updateTexture alone, at places and sizes that are multiples of four. All are filtered and clamped.
  virtual TextureId createTexture(Size size, bool mipmaps) = 0;
  virtual void updateTexture(TextureId texture, int x, int y, const Image& image) = 0;
  virtual void destroyTexture(TextureId texture) = 0;

  // Tells the overlay's size, and answers how many pixels the screen has for it.
  virtual Size fitScreen(Size overlay) = 0;
  // Clearing the screen clears its depth too.
  virtual void clear(TextureId target, Colour colour, double alpha) = 0;
  // Four vertices a quad, in order around it. Answers how many draw calls it made of them.
  virtual int draw(const DrawState& state, std::span<const Vertex> quads) = 0;
  // Stretches the screen's picture over a texture.
  virtual void copyScreen(TextureId into) = 0;
  virtual Image read(TextureId target) = 0;
  // Waits until everything asked for is drawn.
  virtual void finish() = 0;

  // Shapes a line of plain text in any script, with a transparent pixel all round.
  virtual TextImage rasterise(std::string_view text, int pixelSize) = 0;
};

// The backend of a game that nobody watches.
class NullRenderer : public Renderer {
 public:
  bool hasPixels() const override { return false; }
  TextureId createTexture(Size, bool) override { return 1; }
  void updateTexture(TextureId, int, int, const Image&) override {}
  void destroyTexture(TextureId) override {}
  Size fitScreen(Size overlay) override { return overlay; }
  void clear(TextureId, Colour, double) override {}
  int draw(const DrawState&, std::span<const Vertex>) override { return 0; }
  void copyScreen(TextureId) override {}
  Image read(TextureId) override { return {}; }
  void finish() override {}
  TextImage rasterise(std::string_view, int) override { return {}; }
};

}  // namespace zorvi
