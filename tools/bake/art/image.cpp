/*
 * Does the rectangle and pixel work beneath rendering: finding the ink of an image, cutting it
 * out, and lending pixels to cairo without a copy. Surfaces and contexts point into the image's
 * own vector, so the image must outlive them and keep its size meanwhile.
 */
#include "art/image.h"

#include <algorithm>

namespace zorvi::bake {

Area Area::joined(const Area& other) const {
  // An empty area must not pull the result towards its own corner.
  if (empty()) return other;
  if (other.empty()) return *this;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - top};
}

Image::Image(int columns, int rows)
    : width(columns),
      height(rows),
      pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

PixelRect Image::ink() const {
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  // right is still -1 if no pixel had ink.
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

// The rectangle must lie within the image, as nothing is clipped here.
Image Image::cropped(const PixelRect& rect) const {
  Image part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    std::copy_n(&pixels[index(rect.x, rect.y + y)], rect.width, &part.at(0, y));
  }
  return part;
}

std::string Image::rgba() const {
  std::string bytes(pixels.size() * 4, '\0');
  char* out = bytes.data();
  for (const std::uint32_t pixel : pixels) {
    // In 0xAARRGGBB these shifts pick red, green, blue and alpha; the colours stay premultiplied.
    for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<char>(pixel >> shift);
  }
  return bytes;
}

Surface Image::surface() const {
  // cairo has no read-only surfaces; only context() hands this one out for drawing.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
  return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4),
          cairo_surface_destroy};
}

// The context holds its own reference to the surface, which therefore outlives the temporary
// handle.
Context Image::context() { return {cairo_create(surface().get()), cairo_destroy}; }

}  // namespace zorvi::bake
