// Mipmaps, made and used with an eye to what they cost on software OpenGL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/canvas/renderer.h"

namespace zorvi {

inline constexpr int kMipmapLevels = 3;

// The next mipmap: each pixel is the mean of four.
Image halved(Size size, std::span<const std::uint8_t> pixels);

// Some quads that can be drawn together, with mipmaps or from the finest level alone.
struct QuadRun {
  std::size_t vertices = 0;
  bool mipmaps = false;
};

// The longest such run at the start of `quads`. Choosing a level for each pixel takes a third longer, so
// large quads that would get the finest level anyway are kept apart from those that are shrunk.
QuadRun leadingRun(std::span<const Vertex> quads, Size texture, Size target);

}  // namespace zorvi
