#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/colour.h"
#include "platform/shapes/shape.h"

namespace zorvi {

class Assets;
class Texture;
struct SkeletonData;

// One frame of a picture: a rectangle of a baked image, or of a render target.
struct SpriteFrame {
  int image = -1;                    // among Assets::images
  std::shared_ptr<Texture> texture;  // in place of an image
  Rect uv;                           // in the image or texture, 0 to 1
  Rect area;                         // where that rectangle lies around the origin
};

// A picture or a skeleton.
struct SpriteData {
  std::string name;
  Rect box;  // its extent around the origin, so the origin lies at (-box.left, -box.top) within it
  double rate = 15;
  Shape shape;
  std::vector<SpriteFrame> frames;
  std::shared_ptr<const SkeletonData> skeleton;

  double width() const { return box.width(); }
  double height() const { return box.height(); }
};

// An empty one is none. One made at run time gives its texture back when its last holder lets go.
using Sprite = std::shared_ptr<const SpriteData>;

// A parameter that takes a sprite or the name of one.
class SpriteRef {
 public:
  // NOLINTBEGIN(google-explicit-constructor)
  SpriteRef(const Sprite& sprite) : sprite_(&sprite) {}
  SpriteRef(std::string_view name) : name_(name) {}
  SpriteRef(const std::string& name) : name_(name) {}
  SpriteRef(const char* name) : name_(name) {}
  // NOLINTEND(google-explicit-constructor)

  const Sprite& in(const Assets& assets) const;

 private:
  const Sprite* sprite_ = nullptr;
  std::string_view name_;
};

// Where and how a picture is drawn. `scale` multiplies both axes.
struct Look {
  double x = 0, y = 0;
  double scale = 1, xscale = 1, yscale = 1;
  double angle = 0;
  double frame = 0;
  Colour tint = kWhite;
  double alpha = 1;

  Affine mapping() const { return Affine::placed({x, y}, scale * xscale, scale * yscale, angle); }
};

}  // namespace zorvi
