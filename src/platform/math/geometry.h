// Points, boxes and angles. y runs down the screen; angles are degrees, counterclockwise from the right.
#pragma once

#include <algorithm>
#include <cmath>

namespace zorvi {

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kPi = 3.14159265358979323846;

struct Vec2 {
  double x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

// A size in whole pixels.
struct Size {
  int width = 0, height = 0;
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Rect sized(double x, double y, double width, double height) {
    return {x, y, x + width, y + height};
  }
  // The square that reaches `reach` from `centre` each way.
  static constexpr Rect around(Vec2 centre, double reach) {
    return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
  }
  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  constexpr bool meets(const Rect& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
  constexpr Rect joined(const Rect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

struct Circle {
  Vec2 centre;
  double radius = 0;
};

struct Line {
  Vec2 from, to;
};

inline double dsin(double degrees) { return std::sin(degrees * kPi / 180); }
inline double dcos(double degrees) { return std::cos(degrees * kPi / 180); }
inline double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline double distance(Vec2 a, Vec2 b) { return length(b - a); }
constexpr double sign(double value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

// `value` brought into 0 up to (not including) `period`.
inline double wrap(double value, double period) {
  const double wrapped = value - period * std::floor(value / period);
  return wrapped < period ? wrapped : 0;
}

// The direction from one point to another, 0 up to 360.
inline double direction(Vec2 from, Vec2 to) {
  return wrap(std::atan2(from.y - to.y, to.x - from.x) * 180 / kPi, 360);
}

// The step of `reach` pixels in a direction.
inline Vec2 towards(double degrees, double reach) { return {reach * dcos(degrees), -reach * dsin(degrees)}; }

// Comparisons for values that move by decimal steps: ten steps of 0.1 are at least 1, and not below it.
inline constexpr double kStepTolerance = 1e-7;
constexpr bool atLeast(double value, double bound) { return value >= bound - kStepTolerance; }
constexpr bool atMost(double value, double bound) { return value <= bound + kStepTolerance; }
constexpr bool below(double value, double bound) { return !atLeast(value, bound); }
constexpr bool above(double value, double bound) { return !atMost(value, bound); }

// A mapping of the plane: the point (x, y) goes to origin + xAxis * x + yAxis * y.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  // Scales, then turns, then moves to `position`.
  static Affine placed(Vec2 position, double xscale, double yscale, double angle) {
    if (angle == 0) return {{xscale, 0}, {0, yscale}, position};
    const double cosine = dcos(angle), sine = dsin(angle);
    return {{cosine * xscale, -sine * xscale}, {sine * yscale, cosine * yscale}, position};
  }
  constexpr Vec2 turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + turn(point); }
  // `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
  }
  constexpr bool operator==(const Affine&) const = default;
};

}  // namespace zorvi
