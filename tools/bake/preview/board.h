// A PNG of labelled tiles, for looking at pictures and poses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/image.h"
#include "platform/shapes/shape.h"
#include "support.h"

namespace zorvi::bake {

// A labelled run of cells that all show the same area, such as the frames of a picture.
struct Tile {
  std::string label;
  Area view;
  std::size_t cells = 1;
  // Draws one cell, in picture units.
  std::function<void(cairo_t*, std::size_t cell)> draw;
};

// Lays the tiles out in rows, each scaled to a size that is good to look at.
void writeBoard(const std::vector<Tile>& tiles, const fs::path& png);

void paintFrame(cairo_t* cr, const Frame& frame, double alpha = 1);

// Draws a cross on a point.
void markPoint(cairo_t* cr, Vec2 point);

void outline(cairo_t* cr, const Shape& shape);

}  // namespace zorvi::bake
