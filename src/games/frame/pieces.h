// Small pieces that every run game's screens are made of.
#pragma once

#include <string>

#include "core/tap_button.h"

namespace zorvi {

inline constexpr SlideFrom kDropIn{.y = -100};

// Adds overlay kinds whose creator gives them their behaviour: rows of name and picture.
void addOverlayKinds(Content& content, std::initializer_list<std::pair<std::string, std::string>> rows);

// The score during a run, under the best one on a little sign.
struct ScorePlate {
  Vec2 at{427, 30};
  Colour colour = kBlack;
  const char* picture = "spr_run_plate";  // none where an instance draws it
  Colour bestColour = kCream;

  void draw(const Canvas& canvas, int best, int score, double alpha = 1) const;
};

}  // namespace zorvi
