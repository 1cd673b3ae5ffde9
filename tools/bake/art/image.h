// Pixels in memory, and the pictures made of them.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorvi::bake {

// A rectangle in picture units.
struct Area {
  double x = 0, y = 0, width = 0, height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  Area grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
  Area joined(const Area& other) const;
};

// A rectangle in pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Premultiplied 0xAARRGGBB pixels, top row first, as cairo draws them.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;

  Image() = default;
  Image(int columns, int rows);
  bool operator==(const Image&) const = default;

  std::uint32_t& at(int x, int y) { return pixels[index(x, y)]; }
  std::uint32_t at(int x, int y) const { return pixels[index(x, y)]; }

  // The smallest rectangle around all pixels that are not transparent.
  PixelRect ink() const;
  Image cropped(const PixelRect& rect) const;
  // The pixels as bytes in the order red, green, blue, alpha.
  std::string rgba() const;

  // Views of these pixels for cairo: to paint from, and to draw on.
  Surface surface() const;
  Context context();

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

// One trimmed frame of a picture, and where it lies around the origin.
struct Frame {
  Image image;
  Area area;
};

// A picture with all its frames rendered.
struct Picture {
  std::string name;
  Area box;
  double rate = 0;
  std::string shape;
  std::vector<Frame> frames;
};

}  // namespace zorvi::bake
