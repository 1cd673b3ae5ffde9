#pragma once

#include "platform/game.h"

namespace zorvi::bubbles {

// How dark the shadow lies on a ball that is not in the grid.
inline constexpr double kLooseShadow = 0.7;

// A ball of any kind. Its colour is its frame; a power ball keeps one too, but does not show it.
class Marble : public Instance {
 public:
  explicit Marble(int colour = 0) { setColour(colour); }
  void create() override;

  int colour() const { return int(frame()); }
  void setColour(int colour) { holdFrame(colour); }
  bool power() const { return power_; }
  void setPower(bool power);

  // The picture under its shadow, or a power ball's whirling layers.
  void drawBody(const Canvas& canvas, double shadow) const;
  void drawHighlight(const Canvas& canvas) const;

 private:
  bool power_ = false;
};

// A ball in the grid. Once marked, it marks what goes with it and pops. The controller draws it.
class obj7_bola : public Marble {
 public:
  using Marble::Marble;

  void create() override;
  void update() override;
  void destroyed() override;

  void markWithItsColour() { destruir = porColor_ = true; }
  // Draws the body and the shimmer, and moves both on.
  void drawInGrid(const Canvas& canvas);
  void drawCoin(const Canvas& canvas) const;
  // Leaves the grid as a falling ball.
  void drop();

  bool miMoneda = false;  // it carries a coin
  bool destruir = false;  // it pops in its next update

 private:
  void markItsColour() const;
  void blowUpNeighbours() const;

  bool porColor_ = false;  // the pop spreads to neighbours of its colour
  bool tenerBrillo_ = false;
  double imagen_ = 0;  // the shimmer's frame
};

// A ball that has lost its hold: it hops, and falls off the screen. The controller draws it.
class obj7_caer : public Marble {
 public:
  using Marble::Marble;
  void update() override;

 private:
  double vly_ = -2;
};

}  // namespace zorvi::bubbles
