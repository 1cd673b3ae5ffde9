#pragma once

#include "platform/canvas/canvas.h"

namespace zorvi::archery {

// The game's lettering: gold fading to brown, and white fading to yellow over it at an offset.
inline void drawGoldText(const Canvas& canvas, std::string_view text, TextLook look, Vec2 offset = {}) {
  look.colour = {224, 204, 0};
  look.lowerColour = {99, 40, 0};
  canvas.text(text, look);
  look.x += offset.x;
  look.y += offset.y;
  look.colour = kWhite;
  look.lowerColour = kYellow;
  canvas.text(text, look);
}

}  // namespace zorvi::archery
