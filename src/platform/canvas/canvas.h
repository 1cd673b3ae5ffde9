#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/canvas/camera.h"
#include "platform/canvas/renderer.h"
#include "platform/sprites/sprite.h"

namespace zorvi {

class Instance;
class Painter;
class Skeleton;

enum class Font : std::uint8_t {
  font0,  // texts, 25 px
  font1,  // numbers, 56 px
};
enum class Align : std::uint8_t { start, centre, end };

// Where and how one line of text is drawn.
struct TextLook {
  double x = 0, y = 0;
  Font font = Font::font0;
  double scale = 1, xscale = 1, yscale = 1;
  double angle = 0;
  Colour colour = kWhite;
  std::optional<Colour> lowerColour;  // makes a gradient from top to bottom
  double alpha = 1;
  Align across = Align::centre, down = Align::centre;
  double maxWidth = 0;  // a wider text shrinks to fit; 0 for no limit
};

// A corner of a textured strip. u and v run from 0 to 1 over the picture.
struct MeshPoint {
  double x = 0, y = 0, z = 0, u = 0, v = 0;
  Colour tint = kWhite;
  double alpha = 1;
};

// A picture to draw into, transparent at first. Copies share it, and it is freed with its last holder.
class RenderTarget {
 public:
  RenderTarget() = default;
  // `density` is texture pixels per unit.
  RenderTarget(Painter& painter, double width, double height, double density);

  explicit operator bool() const { return whole_ != nullptr; }
  // The whole target, with its origin at the top left. Like the others, it shows later drawing too.
  const Sprite& sprite() const { return whole_; }
  // The whole target with another origin and, if given, a collision shape around that origin.
  Sprite sprite(Vec2 origin, const Shape& shape = {}) const;
  // A region of it; the origin counts from the region's top left.
  Sprite region(const Rect& region, Vec2 origin, const Shape& shape = {}) const;

 private:
  Sprite whole_;
};

// Draws into the scene, the overlay or a render target. It keeps no state between calls: `additive` and its
// like give another canvas and leave this one as it is, so targets and modes nest by themselves.
// Colours are premultiplied throughout, so layers drawn into a transparent target keep clean edges.
class Canvas {
 public:
  Canvas(Painter& painter, const Projection& projection, bool depthTest = false);
  // Draws into a target, in the target's own coordinates.
  Canvas(Painter& painter, const RenderTarget& target);

  [[nodiscard]] Canvas additive() const;
  [[nodiscard]] Canvas blended(Blend blend) const;
  // Drops texels whose alpha is `reference` (0 to 255) or less.
  [[nodiscard]] Canvas alphaTested(int reference) const;
  [[nodiscard]] Canvas clipped(const Rect& area) const;
  // The z of flat things under a perspective camera. A draw handler's canvas is at its instance's depth.
  [[nodiscard]] Canvas atDepth(double depth) const;
  // The shader must outlive the game: make it a constant.
  [[nodiscard]] Canvas shaded(const Shader& shader, std::initializer_list<Uniform> uniforms = {}) const;
  // Binds a render target's sprite, or the frame image, to a sampler of the shader.
  [[nodiscard]] Canvas sampling(std::string_view sampler, const Sprite& picture) const;
  // A plain canvas for a target.
  [[nodiscard]] Canvas into(const RenderTarget& target) const { return {*painter_, target}; }

  // Fills the whole target; with alpha 0 it becomes transparent.
  void clear(Colour colour = kBlack, double alpha = 0) const;

  // An instance's sprite or skeleton, as the instance stands or with another look (see Instance::look).
  void draw(const Instance& instance) const;
  void draw(const Instance& instance, const Look& look) const;
  void draw(const Skeleton& skeleton, const Look& look) const;
  // An empty sprite draws nothing; a skeleton's sprite draws its first pose.
  void draw(SpriteRef sprite, const Look& look) const;
  // The part of a picture inside `part` (counted from the top left of its box), left where the whole has it.
  void drawPart(SpriteRef sprite, const Rect& part, const Look& look) const;
  // With a colour for each corner: top left, top right, bottom right, bottom left.
  void drawCorners(SpriteRef sprite, const Look& look, const std::array<Colour, 4>& corners) const;
  // A textured strip: points in pairs, each pair joined to the next. Two pairs make a quad.
  void strip(SpriteRef sprite, std::span<const MeshPoint> points) const;

  void rectangle(const Rect& area, Colour colour, double alpha = 1) const;
  void rectangle(const Rect& area, const std::array<Colour, 4>& corners, double alpha = 1) const;
  void outline(const Rect& area, Colour colour, double alpha = 1) const;
  void line(Vec2 from, Vec2 to, double width, Colour colour, double alpha = 1) const;
  void circle(const Circle& circle, Colour colour, double alpha = 1) const;

  void text(std::string_view text, const TextLook& look) const;

  // The room frame image, for overlay drawing: this frame's scene, of the overlay's size, origin top left.
  Sprite frameImage() const;

 private:
  using Quad = std::array<MeshPoint, 4>;

  void drawFrame(const SpriteFrame& frame, const Affine& mapping, const std::array<Colour, 4>& corners,
                 double alpha) const;
  void submit(const SpriteFrame* source, const Quad& quad) const;

  Painter* painter_;
  Projection projection_;
  DrawState state_;
  std::shared_ptr<Texture> target_, sampler_;
  double depth_ = 0;
  bool additive_ = false;
};

}  // namespace zorvi
