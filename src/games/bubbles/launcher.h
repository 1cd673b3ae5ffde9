// The player's side of the game: the launcher, its queue of three balls, and the shot.
#pragma once

#include "core/tap_button.h"
#include "games/bubbles/ball.h"
#include "games/bubbles/guide.h"

namespace zorvi::bubbles {

// A ball that waits to be shot. The controller deals its colour and draws it.
class QueueBall : public Marble {};

// The ball that is shot next.
class obj7_b1 : public QueueBall {
 public:
  void update() override { ++angle; }
};

// The second ball: a tap swaps it with the next one.
class obj7_b2 : public QueueBall {
 public:
  void update() override;

 private:
  Tap tap_{kCircleTap};
};

// The third ball.
class obj7_b3 : public QueueBall {};

// The ring of signs that turns behind the launcher.
class obj7_circulo : public Instance {
 public:
  void create() override { alpha = 0.2; }
  void update() override { angle += 0.3; }
};

// The launcher: it shows the guide while the player aims, and shoots along it when the finger lifts.
class obj7_flecha : public Instance {
 public:
  void draw(Canvas& canvas) override;

  // The guide shown in the last frame, if one was.
  const std::optional<Guide>& guide() const { return guide_; }

  int cantBolasEtapas = 0;  // how many colours are dealt

 private:
  void shoot(const Guide& guide);

  std::optional<Guide> guide_;
};

// The ball in flight. At its first contact it settles in the cell that the guide showed.
class obj7_bolaLanzada : public Marble {
 public:
  obj7_bolaLanzada(int colour, const Guide& guide)
      : Marble(colour), flight_{guide.points.front(), guide.dirfinal}, cell_(guide.cell) {}

  void update() override;
  void draw(Canvas& canvas) override;

 private:
  void settle();

  Ricochet flight_;
  Vec2 cell_;
};

}  // namespace zorvi::bubbles
