#pragma once

namespace zorvi {

// A colour, each part from 0 to 255.
struct Colour {
  int red = 255, green = 255, blue = 255;

  // Hue, saturation and value on scales of 0 to 255. Hues outside it wrap.
  static Colour hsv(double hue, double saturation, double value);
  static constexpr Colour hex(int rgb) { return {rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255}; }

  // This colour tinted by another.
  constexpr Colour operator*(Colour other) const {
    return {red * other.red / 255, green * other.green / 255, blue * other.blue / 255};
  }
  constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kInk = Colour::hex(0x33204d);
inline constexpr Colour kCream = Colour::hex(0xfff1d6);

}  // namespace zorvi
