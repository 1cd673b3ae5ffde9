// What the people of the street have in common.
#pragma once

#include "games/frame/pose.h"
#include "games/thief/tallies.h"

namespace zorvi::thief {

// Everybody's feet are on this line.
inline constexpr double kStreetLine = 450;
inline constexpr double kStreetDepth = -5;

// Draws a figure over its shadow, which stays on the pavement when it jumps.
void drawOnStreet(Canvas& canvas, const Instance& figure);

// A hat or a hairdo, and what a theft from its wearer counts as.
struct Headwear {
  std::string_view attachment;
  Tally tally = Tally::hombregris;
};

// A man, woman or policeman, walking right.
class PasserBy : public Instance {
 public:
  // Those who share the thief's depth are drawn by him, so that they never hide him.
  bool behindThief() const { return depth >= kStreetDepth; }
  void draw(Canvas& canvas) final {
    if (!behindThief()) drawFigure(canvas);
  }
  virtual void drawFigure(Canvas& canvas) const { drawOnStreet(canvas, *this); }
  void destroyed() override { dropSigns(); }

  double velocidad = 0;
  Handle<> loading;  // the timer over the head
  Handle<> atento;   // the sign that warns the thief

 protected:
  // Gives a man or a woman their size, which leaves their shape as it is.
  void growUp();
  // The next frame of the walking or running cycle.
  double stride();
  void dropSigns();

 private:
  double stride_ = 0;
};

// The ring over a victim's head, which runs out green while a theft is safe and red while it is not.
class VictimTimer : public Instance {
 public:
  explicit VictimTimer(Vec2 dial) : dial_(dial) {}
  void draw(Canvas& canvas) override;

 private:
  Vec2 dial_;  // the middle of the ring, from the timer's position
};

}  // namespace zorvi::thief
