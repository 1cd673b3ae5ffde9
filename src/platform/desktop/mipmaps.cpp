/*
 * Shrinks images by half and decides which quads are worth reading from the shrunken copies.
 * leadingRun asks needOf about one quad after another and stops where two demands clash, so a
 * caller draws the run and asks again with the rest.
 */
#include "platform/desktop/mipmaps.h"

#include <cstring>

namespace zorvi {
namespace {

constexpr int kPixelBytes = 4;
// With the shaders' bias, the finest level serves up to this many texels a pixel.
constexpr double kFinestLevelReach = 2.6;
// A quad of fewer pixels is not worth a call of its own.
constexpr double kLargeQuad = 96 * 96;

enum class Need : std::uint8_t { either, finest, mipmaps };

Need needOf(std::span<const Vertex, 4> quad, Size texture, Size target) {
  const auto inPixels = [&](const Vertex& at) {
    // Dividing by w gives a range of -1 to 1, hence the half. The centre is left out, as only
    // distances are taken.
    return Vec2{at.x * 0.5 * target.width, at.y * 0.5 * target.height} / at.w;
  };
  const auto inTexels = [&](const Vertex& at) {
    return Vec2{double(at.u) * texture.width, double(at.v) * texture.height};
  };
  double area = 1;
  for (const Vertex& neighbour : {quad[1], quad[3]}) {
    const bool slants = std::abs(neighbour.w - quad[0].w) > 0.01 * quad[0].w;
    const double side = distance(inPixels(quad[0]), inPixels(neighbour));
    // A side of 100 pixels showing 300 texels passes the limit of 260 and needs mipmaps.
    if (slants || distance(inTexels(quad[0]), inTexels(neighbour)) > side * kFinestLevelReach)
      return Need::mipmaps;
    area *= side;
  }
  return area < kLargeQuad ? Need::either : Need::finest;
}

}  // namespace

Image halved(Size size, std::span<const std::uint8_t> pixels) {
  constexpr std::uint64_t kEveryOtherByte = 0x00ff00ff00ff00ff;
  constexpr std::uint32_t kTwoChannels = 0x00ff00ff, kRounding = 0x00020002;
  const auto mean = [](std::uint64_t upper, std::uint64_t lower) {
    const std::uint64_t sums = (upper & kEveryOtherByte) + (lower & kEveryOtherByte);
    // Each channel has 16 bits to itself, so four bytes and the rounding, 1022 at most, cannot
    // spill over. Values of 10, 11, 12 and 14 give 49 >> 2, which is 12.
    return std::uint32_t((sums + (sums >> 32) + kRounding) >> 2) & kTwoChannels;
  };
  // An odd last row or column is dropped: a width of 5 becomes 2.
  Image half{{size.width / 2, size.height / 2}};
  half.pixels.resize(std::size_t(half.size.width) * half.size.height * kPixelBytes);
  const std::size_t stride = std::size_t(size.width) * kPixelBytes;
  std::uint8_t* to = half.pixels.data();
  for (int row = 0; row < half.size.height; ++row) {
    const std::uint8_t* from = pixels.data() + stride * 2 * row;
    for (int column = 0; column < half.size.width; ++column) {
      std::uint64_t upper = 0, lower = 0;
      std::memcpy(&upper, from, sizeof upper);
      std::memcpy(&lower, from + stride, sizeof lower);
      const std::uint32_t pixel = mean(upper, lower) | mean(upper >> 8, lower >> 8) << 8;
      std::memcpy(to, &pixel, sizeof pixel);
      from += sizeof upper;
      to += sizeof pixel;
    }
  }
  return half;
}

QuadRun leadingRun(std::span<const Vertex> quads, Size texture, Size target) {
  Need agreed = Need::either;
  std::size_t taken = 0;
  for (; taken < quads.size(); taken += 4) {
    const Need need = needOf(quads.subspan(taken).first<4>(), texture, target);
    if (agreed == Need::either) agreed = need;
    // Needs of either, finest, either, mipmaps give a run of 12 vertices without mipmaps.
    if (need != Need::either && need != agreed) break;
  }
  return {taken, agreed == Need::mipmaps};
}

}  // namespace zorvi
