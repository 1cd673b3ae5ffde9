// Small pieces that every run game's screens are made of.
#pragma once

#include <string>

#include "core/swing.h"
#include "core/tap_button.h"

namespace zorvi {

inline constexpr SlideFrom kDropIn{.y = -100};

// Adds overlay kinds whose creator gives them their behaviour: rows of name and picture.
void addOverlayKinds(Content& content, std::initializer_list<std::pair<std::string, std::string>> rows);

// Swings about 29 px to either side, once in six seconds.
class SwayingScenery : public Instance {
 public:
  void update() override { x += sway_.step(); }

 private:
  Swing sway_{.degreesPerFrame = 1, .fastest = 0.5, .phase = 90};
};

// The score during a run, under the best one on a little sign.
struct ScorePlate {
  Vec2 at{427, 30};
  Colour colour = kBlack;
  const char* picture = "spr_run_plate";  // none where an instance draws it
  Colour bestColour = kCream;

  void draw(const Canvas& canvas, int best, int score, double alpha = 1) const;
};

}  // namespace zorvi
