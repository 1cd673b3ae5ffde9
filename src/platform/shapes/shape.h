#pragma once

#include <string_view>
#include <vector>

#include "platform/math/geometry.h"

namespace zorvi {

// An area made of circles and polygons. A point, line, rectangle or circle can stand wherever one is asked.
class Shape {
 public:
  Shape() = default;
  // NOLINTBEGIN(google-explicit-constructor)
  Shape(Vec2 point) { add(Circle{point, 0}); }
  Shape(const Circle& circle) { add(circle); }
  Shape(const Line& line) { add({line.from, line.to}); }
  Shape(const Rect& r) { add({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}); }
  // NOLINTEND(google-explicit-constructor)

  // Reads "rect x y w h; circle x y r; ellipse x y rx ry; polygon x,y x,y ...". Throws std::invalid_argument.
  static Shape parse(std::string_view text);

  void add(const Circle& circle);
  void add(std::vector<Vec2> polygon);
  // Adds another shape as it lies after a mapping.
  void add(const Shape& other, const Affine& mapping);

  Shape moved(Vec2 offset) const;
  bool empty() const { return circles_.empty() && polygons_.empty(); }
  const Rect& bounds() const { return bounds_; }
  // Shapes that only touch meet; an empty shape meets nothing.
  bool meets(const Shape& other) const;

  const std::vector<Circle>& circles() const { return circles_; }
  const std::vector<std::vector<Vec2>>& polygons() const { return polygons_; }

 private:
  void include(const Rect& box) { bounds_ = empty() ? box : bounds_.joined(box); }

  std::vector<Circle> circles_;
  std::vector<std::vector<Vec2>> polygons_;
  Rect bounds_;
};

}  // namespace zorvi
