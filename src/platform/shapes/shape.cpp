/*
 * Builds areas from circles and polygons and tells whether two of them touch. Every other form is
 * reduced to these two as it is added, and each addition widens bounds_. meets compares the bounds
 * first and then tries pairs of parts until one pair touches.
 */
#include "platform/shapes/shape.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace zorvi {
namespace {

using Polygon = std::vector<Vec2>;

constexpr int kEllipseSides = 24;

double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Polygon ellipse(const Affine& fromUnitCircle) {
  Polygon points;
  // The corners lie on the ellipse, 15 degrees apart, so the sides run slightly inside it.
  for (int i = 0; i < kEllipseSides; ++i)
    points.push_back(fromUnitCircle(towards(i * 360.0 / kEllipseSides, 1)));
  return points;
}

template <class Test>
bool anyEdge(const Polygon& polygon, Test test) {
  // Starting from the last point includes the edge that closes the polygon. The polygon must have
  // at least one point.
  Vec2 from = polygon.back();
  for (const Vec2 to : polygon) {
    if (test(from, to)) return true;
    from = to;
  }
  return false;
}

// Counts the edges crossed by a ray running right from the point; an odd count means inside. The
// test returns false so that anyEdge visits every edge. A level edge fails the first comparison,
// so the division never meets a zero. A line is stored as two points and gives the same edge
// twice, so it encloses nothing.
bool encloses(const Polygon& polygon, Vec2 p) {
  bool inside = false;
  anyEdge(polygon, [&](Vec2 a, Vec2 b) {
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    return false;
  });
  return inside;
}

Rect boxOf(Vec2 a, Vec2 b) { return Rect::around(a, 0).joined(Rect::around(b, 0)); }

bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // Each segment must have its ends on both sides of the other's line, or on it. Segments along
  // one line give only zeros there, so the boxes must tell whether they lie apart.
  return boxOf(a, b).meets(boxOf(c, d)) && cross(b - a, c - a) * cross(b - a, d - a) <= 0 &&
         cross(d - c, a - c) * cross(d - c, b - c) <= 0;
}

bool meet(const Circle& a, const Circle& b) { return distance(a.centre, b.centre) <= a.radius + b.radius; }

bool meet(const Polygon& polygon, const Circle& circle) {
  return encloses(polygon, circle.centre) || anyEdge(polygon, [&](Vec2 a, Vec2 b) {
           const double span = dot(b - a, b - a);
           // Finds the nearest point of the edge, as a share of its length. For an edge from (0,
           // 0) to (10, 0) and a centre at (13, 4), 1.3 is clamped to 1 and the distance is 5. An
           // edge of no length uses its first point.
           const double along = span > 0 ? std::clamp(dot(circle.centre - a, b - a) / span, 0.0, 1.0) : 0;
           return atMost(distance(a + (b - a) * along, circle.centre), circle.radius);
         });
}

bool meet(const Polygon& one, const Polygon& other) {
  // One corner of each is enough: if no edges meet, a polygon lies wholly inside or wholly outside
  // the other.
  return encloses(one, other[0]) || encloses(other, one[0]) || anyEdge(one, [&](Vec2 a, Vec2 b) {
           return anyEdge(other, [&](Vec2 c, Vec2 d) { return segmentsMeet(a, b, c, d); });
         });
}

template <class A, class B>
bool anyMeet(const std::vector<A>& ones, const std::vector<B>& others) {
  for (const A& one : ones) {
    for (const B& other : others) {
      if (meet(one, other)) return true;
    }
  }
  return false;
}

}  // namespace

Shape Shape::parse(std::string_view text) {
  std::string blanked(text);
  std::replace(blanked.begin(), blanked.end(), ',', ' ');
  std::istringstream pieces(blanked);
  Shape shape;
  for (std::string piece; std::getline(pieces, piece, ';');) {
    std::istringstream words(piece);
    std::string form;
    // Skips blank pieces, such as the one after a closing semicolon.
    if (!(words >> form)) continue;
    std::vector<double> n;
    for (double number = 0; words >> number;) n.push_back(number);
    // Reading stopped at something other than a number, so the list is emptied and the piece
    // matches no form below.
    if (!words.eof()) n.clear();
    if (form == "rect" && n.size() == 4) {
      // The rectangle becomes a Shape of four corners, and the empty braces are the mapping that
      // changes nothing.
      shape.add(Rect::sized(n[0], n[1], n[2], n[3]), {});
    } else if (form == "circle" && n.size() == 3) {
      shape.add(Circle{{n[0], n[1]}, n[2]});
    } else if (form == "ellipse" && n.size() == 4) {
      shape.add(ellipse(Affine::placed({n[0], n[1]}, n[2], n[3], 0)));
    } else if (form == "polygon" && n.size() >= 6 && n.size() % 2 == 0) {
      Polygon points;
      for (std::size_t i = 0; i < n.size(); i += 2) points.push_back({n[i], n[i + 1]});
      shape.add(std::move(points));
    } else {
      throw std::invalid_argument("cannot read the shape \"" + piece + "\"");
    }
  }
  return shape;
}

void Shape::add(const Circle& circle) {
  // Must come before the circle is stored: include asks empty() whether bounds_ holds anything
  // yet, and would otherwise join the first box to the default one at the origin.
  include(Rect::around(circle.centre, circle.radius));
  circles_.push_back(circle);
}

void Shape::add(Polygon polygon) {
  // Throws std::out_of_range for a polygon without points, so the tests above can rely on a first
  // and last point.
  Rect box = Rect::around(polygon.at(0), 0);
  for (const Vec2 point : polygon) box = box.joined(Rect::around(point, 0));
  include(box);
  polygons_.push_back(std::move(polygon));
}

void Shape::add(const Shape& other, const Affine& mapping) {
  const double scale = length(mapping.xAxis);
  // A circle stays one only if both axes are equally long and at right angles. Radius 5 under
  // scales 2 and 1 becomes an ellipse reaching 10 across and 5 down.
  const bool keepsCircles = std::abs(scale - length(mapping.yAxis)) < kStepTolerance &&
                            std::abs(dot(mapping.xAxis, mapping.yAxis)) < kStepTolerance;
  for (const Circle& circle : other.circles_) {
    if (keepsCircles) {
      add(Circle{mapping(circle.centre), circle.radius * scale});
    } else {
      add(ellipse(mapping * Affine::placed(circle.centre, circle.radius, circle.radius, 0)));
    }
  }
  for (Polygon polygon : other.polygons_) {
    for (Vec2& point : polygon) point = mapping(point);
    add(std::move(polygon));
  }
}

Shape Shape::moved(Vec2 offset) const {
  Shape result;
  result.add(*this, Affine{.origin = offset});
  return result;
}

bool Shape::meets(const Shape& other) const {
  // An empty shape has the default box at the origin, which may meet another, but it offers no
  // pair to try and so the result is false.
  return bounds_.meets(other.bounds_) &&
         (anyMeet(circles_, other.circles_) || anyMeet(polygons_, other.circles_) ||
          anyMeet(other.polygons_, circles_) || anyMeet(polygons_, other.polygons_));
}

}  // namespace zorvi
