/*
 * Carries out a renderer's texture, clear, draw and read-back calls on OpenGL. Targets and
 * textures go by number: textures_ holds what was made under it, while 0 means the screen as a
 * target and plain white as a texture. The public calls make the context current, set up state
 * through small helpers, then issue the command. The helpers skip what told_ already records, so
 * state changed around them must be put back or forgotten. fitScreen has to come before work on
 * the screen, as it fills in screen_.
 */
#include "platform/desktop/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/desktop/mipmaps.h"

namespace zorvi {
namespace {

constexpr int kPixelBytes = 4;
// A multiple of 4, so that a full band halves cleanly twice, to 32 and then 16 rows, and the bands
// meet on the smaller levels too.
constexpr int kBandRows = 64;
// A multiple of 4, so that a full batch ends on a whole quad, and small enough for 16-bit indices:
// the highest is 16383.
constexpr std::size_t kMostVertices = 1 << 14;  // in one call

constexpr Shader kPlain{"void main() { colour = texture(image, uv) * tint; }"};
// The test looks at the texel before it is tinted. A discarded pixel leaves the depth buffer
// untouched as well as the colour.
constexpr Shader kAlphaTested{R"(
uniform float alphaReference;
void main() {
  vec4 texel = texture(image, uv);
  if (texel.a <= alphaReference) discard;
  colour = texel * tint;
})"};

// Remembers `value` in `told`, and answers whether it is news.
template <class T>
bool changes(std::optional<T>& told, const T& value) {
  // An empty optional equals no value, so the first call, or the first after a reset, is news.
  if (told == value) return false;
  // This is recorded before OpenGL hears of it, so a caller that gets true must make the matching
  // call.
  told = value;
  return true;
}

void enable(GLenum feature, bool on) { (on ? glEnable : glDisable)(feature); }

// Puts an image on `levels` mipmaps of the bound texture, a band of rows at a time so that they need little
// memory.
void upload(int levels, int x, int y, const Image& image) {
  const Size size = image.size;
  for (int top = 0; top < size.height; top += kBandRows) {
    const auto send = [&](int level, Size band, std::span<const std::uint8_t> rows) {
      // The place is halved with each level: a band at row 64 goes to row 32 on level 1 and row 16
      // on level 2. With three levels, x and y should be multiples of 4, or the shifts round them
      // down.
      glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, (y + top) >> level, band.width, band.height, GL_RGBA,
                      GL_UNSIGNED_BYTE, rows.data());
    };
    const Size band{size.width, std::min(kBandRows, size.height - top)};
    // This runs on to the end of the image; the band's size limits how much of it is read.
    const auto rows = std::span(image.pixels).subspan(std::size_t(top) * size.width * kPixelBytes);
    send(0, band, rows);
    Image half;
    for (int level = 1; level < levels; ++level) {
      // Level 2 is made from level 1, whose pixels last until the new image is assigned over them.
      half = level == 1 ? halved(band, rows) : halved(half.size, half.pixels);
      send(level, half.size, half.pixels);
    }
  }
}

// The pixels of `box` that some fractions of it cover.
PixelBox partOf(const PixelBox& box, const Rect& part, bool rowsRunUp) {
  const auto edge = [](double fraction, int length) {
    return int(std::lround(std::clamp(fraction, 0.0, 1.0) * length));
  };
  const auto [width, height] = box.size;
  // Edges are rounded rather than sizes, so that parts sharing an edge meet without a gap. A right
  // edge left of the left one gives an empty box, since glScissor refuses a negative size.
  const int left = edge(part.left, width), right = std::max(left, edge(part.right, width));
  const int top = edge(part.top, height), bottom = std::max(top, edge(part.bottom, height));
  // Fractions count from the top. In a box 100 high, 0.1 to 0.3 is rows 10 to 30; where rows run
  // up, that starts 70 above the box's y and is still 20 high.
  return {box.x + left, box.y + (rowsRunUp ? height - bottom : top), {right - left, bottom - top}};
}

void turnOver(Image& image) {
  const std::ptrdiff_t stride = std::ptrdiff_t(image.size.width) * kPixelBytes;
  const auto row = [&](int index) { return image.pixels.begin() + index * stride; };
  // The middle row of an odd height stays where it is, and an empty image never enters the loop.
  for (int upper = 0, lower = image.size.height - 1; upper < lower; ++upper, --lower) {
    std::swap_ranges(row(upper), row(upper + 1), row(lower));
  }
}

}  // namespace

GlRenderer::GlRenderer(const Video& video, const char* title, Size size, std::uint32_t windowFlags)
    : context_(video, title, size, windowFlags) {
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  // A sampler bound to a unit overrides the texture's own filter, so draw can switch mipmaps on
  // and off between calls without touching the texture.
  glGenSamplers(1, &mipmapSampler_);
  glSamplerParameteri(mipmapSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glSamplerParameteri(mipmapSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(mipmapSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  setUpQuads();
  // Used wherever a draw names texture 0: white times the tint leaves the tint as it is.
  white_ = GlRenderer::createTexture({1, 1}, false);
  GlRenderer::updateTexture(white_, 0, 0, {{1, 1}, {255, 255, 255, 255}});
}

// Binds for good the buffer that vertices stream through, and the indices that make triangles of them.
void GlRenderer::setUpQuads() {
  std::vector<GLushort> indices;
  for (std::size_t first = 0; first < kMostVertices; first += 4) {
    // Two triangles share the diagonal from corner 0 to corner 2, so the second quad becomes 4, 5,
    // 6 and 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(GLushort(first + corner));
  }
  std::array<GLuint, 2> buffers{};
  glGenBuffers(buffers.size(), buffers.data());
  // This must be bound before the attributes are described, as each of them notes the buffer bound
  // at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(),
               GL_STATIC_DRAW);
  const auto describe = [](Attribute attribute, int parts, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a tint byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, parts, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  describe(kPositionAttribute, 4, GL_FLOAT, offsetof(Vertex, x));
  describe(kUvAttribute, 2, GL_FLOAT, offsetof(Vertex, u));
  describe(kTintAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
}

TextureId GlRenderer::createTexture(Size size, bool mipmaps) {
  context_.makeCurrent();
  // glTexStorage2D refuses a size of 0.
  size = {std::max(size.width, 1), std::max(size.height, 1)};
  GLuint texture = 0;
  glGenTextures(1, &texture);
  // Entered before the clear below, which looks the texture up here.
  textures_[texture] = {size, mipmaps};
  bindTexture(kImageUnit, texture);
  // The storage cannot be resized later. OpenGL grants three levels only when the longer side has
  // at least 4 pixels.
  glTexStorage2D(GL_TEXTURE_2D, mipmaps ? kMipmapLevels : 1, GL_RGBA8, size.width, size.height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // New storage has undefined contents. A mipmapped texture keeps them until updateTexture fills
  // it.
  if (!mipmaps) GlRenderer::clear(texture, kBlack, 0);
  return texture;
}

void GlRenderer::updateTexture(TextureId texture, int x, int y, const Image& image) {
  context_.makeCurrent();
  bindTexture(kImageUnit, texture);
  upload(textures_.at(texture).mipmaps ? kMipmapLevels : 1, x, y, image);
}

void GlRenderer::destroyTexture(TextureId texture) {
  context_.makeCurrent();
  // An unknown texture throws here, before anything is deleted. OpenGL ignores a framebuffer of 0,
  // which means that none was made.
  glDeleteFramebuffers(1, &textures_.at(texture).framebuffer);
  glDeleteTextures(1, &texture);
  textures_.erase(texture);
  // Their names may be given out again.
  told_.framebuffer.reset();
  told_.textures = {};
}

Size GlRenderer::fitScreen(Size overlay) {
  context_.makeCurrent();
  screen_ = placeScreen(overlay);
  return screen_.box.size;
}

void GlRenderer::clear(TextureId target, Colour colour, double alpha) {
  context_.makeCurrent();
  const PixelBox box = drawOn(target).box;
  const auto fill = [](Colour fill, double opacity) {
    // Colours are multiplied by their opacity, as the normal blend expects: a red of 255 at
    // opacity 0.5 becomes 0.5.
    const auto part = [&](int value) { return float(value * opacity / 255); };
    glClearColor(part(fill.red), part(fill.green), part(fill.blue), float(opacity));
    glClear(GL_COLOR_BUFFER_BIT);
  };
  useScissor(std::nullopt);
  // glClear ignores the viewport and heeds only the scissor, so the whole framebuffer goes black
  // first and the picture's box is filled after.
  if (box.x > 0 || box.y > 0) {
    fill(kBlack, 1);  // the bars beside the picture
    useScissor(box);
  }
  fill(colour, alpha);
  if (target == 0) depthIsStale_ = true;
}

// Takes whole quads of four vertices and returns the number of draw calls. Without mipmaps, 20000
// vertices go out as 16384 and 3616, which makes two.
int GlRenderer::draw(const DrawState& state, std::span<const Vertex> quads) {
  context_.makeCurrent();
  const auto orWhite = [&](TextureId texture) { return texture == 0 ? white_ : texture; };
  bindTexture(kImageUnit, orWhite(state.texture));
  if (!state.samplerName.empty()) bindTexture(kSamplerUnit, orWhite(state.sampler));
  const bool onScreen = state.target == 0;
  const PixelBox box = drawOn(state.target).box;
  if (changes(told_.viewport, box)) glViewport(box.x, box.y, box.size.width, box.size.height);
  // This goes after drawOn, since it may clear the depth of the bound framebuffer, and before the
  // clip is set, since that clear turns the scissor off.
  useDepthTest(state.depthTest && onScreen);
  useScissor(state.clip ? std::optional(partOf(box, *state.clip, onScreen)) : std::nullopt);
  useBlend(state.blend);
  useProgram(state, box);
  const TextureData& texture = textures_.at(orWhite(state.texture));
  int calls = 0;
  for (; !quads.empty(); ++calls) {
    auto batch = quads.first(std::min(quads.size(), kMostVertices));
    // A run holds at least one quad, so the loop always moves on.
    const QuadRun run = texture.mipmaps ? leadingRun(batch, texture.size, box.size) : QuadRun{batch.size()};
    batch = batch.first(run.vertices);
    const GLuint sampler = run.mipmaps ? mipmapSampler_ : 0;
    if (changes(told_.sampler, sampler)) glBindSampler(kImageUnit, sampler);
    // Fresh storage for each batch lets earlier calls keep reading theirs, so OpenGL need not wait
    // for them.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.size_bytes()), batch.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    quads = quads.subspan(batch.size());
  }
  return calls;
}

void GlRenderer::copyScreen(TextureId into) {
  context_.makeCurrent();
  const Surface to = drawOn(into);
  const auto [x, y, size] = screen_.box;
  useScissor(std::nullopt);
  // drawOn has bound the texture for both reading and drawing; only the reading side moves to the
  // screen.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.framebuffer);
  // The source's bottom and top are swapped, because the screen's rows run up and the texture's
  // run down. The scissor would cut the copy, hence its reset above.
  glBlitFramebuffer(x, y + size.height, x + size.width, y, 0, 0, to.box.size.width, to.box.size.height,
                    GL_COLOR_BUFFER_BIT, size == to.box.size ? GL_NEAREST : GL_LINEAR);
  // told_ keeps one framebuffer for both sides, so the reading side must match it again.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, to.framebuffer);
}

Image GlRenderer::read(TextureId target) {
  context_.makeCurrent();
  const Surface from = surface(target);
  const auto [x, y, size] = from.box;
  bindFramebuffer(from.framebuffer);
  Image image{size, std::vector<std::uint8_t>(std::size_t(size.width) * size.height * kPixelBytes)};
  glReadPixels(x, y, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // OpenGL gives the screen's bottom row first; callers get the top row first for either kind of
  // target.
  if (target == 0) turnOver(image);
  return image;
}

void GlRenderer::finish() {
  context_.makeCurrent();
  glFinish();
}

GlRenderer::Surface GlRenderer::surface(TextureId target) {
  if (target == 0) return screen_;
  TextureData& data = textures_.at(target);
  if (data.framebuffer == 0) {
    glGenFramebuffers(1, &data.framebuffer);
    // The attachment goes to whichever framebuffer is bound, so this one must be bound first, and
    // through the helper so that told_ stays right.
    bindFramebuffer(data.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
  }
  return {data.framebuffer, {0, 0, data.size}};
}

// Makes a target the one that is drawn on.
GlRenderer::Surface GlRenderer::drawOn(TextureId target) {
  const Surface found = surface(target);
  bindFramebuffer(found.framebuffer);
  return found;
}

void GlRenderer::bindFramebuffer(GLuint framebuffer) {
  if (changes(told_.framebuffer, framebuffer)) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void GlRenderer::bindTexture(Unit unit, GLuint texture) {
  // The unit is selected even if the texture is already on it, because callers go on to change the
  // texture of the active unit.
  if (changes(told_.unit, GLint(unit))) glActiveTexture(GL_TEXTURE0 + unit);
  if (changes(told_.textures.at(unit), texture)) glBindTexture(GL_TEXTURE_2D, texture);
}

void GlRenderer::useScissor(const std::optional<PixelBox>& box) {
  if (changes(told_.scissorTest, box.has_value())) enable(GL_SCISSOR_TEST, box.has_value());
  // The last box is remembered while the test is off, so returning to it costs only the switch.
  if (box && changes(told_.scissor, *box)) glScissor(box->x, box->y, box->size.width, box->size.height);
}

void GlRenderer::useBlend(Blend blend) {
  if (!changes(told_.blend, blend)) return;
  enable(GL_BLEND, blend != Blend::replace);
  if (blend == Blend::normal) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // What is there is scaled by one minus the source: a source of 0.25 leaves three quarters of it.
  if (blend == Blend::subtract) glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
}

// The depth buffer is cleared only in the frames that use it.
void GlRenderer::useDepthTest(bool test) {
  if (changes(told_.depthTest, test)) enable(GL_DEPTH_TEST, test);
  // The flag is taken only when a test is wanted, so draws without depth leave the clear pending.
  if (test && std::exchange(depthIsStale_, false)) {
    useScissor(std::nullopt);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
}

void GlRenderer::useProgram(const DrawState& state, const PixelBox& box) {
  // A shader of the caller's own wins over the alpha test, and a negative reference means no test.
  const std::string_view source = (state.shader           ? *state.shader
                                   : state.alphaTest >= 0 ? kAlphaTested
                                                          : kPlain)
                                      .source;
  auto found = programs_.find(source);
  // Programs are keyed by their source text, compiled at first use and then kept.
  if (found == programs_.end()) found = programs_.emplace(source, source).first;
  GlProgram& program = found->second;
  if (changes(told_.program, program.name())) glUseProgram(program.name());

  const double across = 1.0 / box.size.width, down = 1.0 / box.size.height;
  // Two scales, then two offsets, from pixels to fractions of the box. For a screen box of 800 by
  // 600 at (100, 50), x runs from 0 at 100 to 1 at 900, and y from 1 at 50 to 0 at 650, so the top
  // is 0.
  const Uniform place{"targetPlace", state.target == 0
                                         ? std::array{across, -down, -box.x * across, 1 + box.y * down}
                                         : std::array{across, down, 0.0, 0.0}};
  // Half a step more, so that a texel of exactly the reference is dropped however it was rounded.
  const Uniform reference{"alphaReference", {state.alphaTest + 0.5 / 255}};
  // The names must match the number of uniforms in a DrawState, or this does not compile.
  const auto& [first, second, third] = state.uniforms;
  program.set(std::array{place, reference, first, second, third});
}

}  // namespace zorvi
