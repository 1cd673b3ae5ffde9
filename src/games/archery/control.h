#pragma once

#include "games/archery/pull.h"
#include "games/levels/level_end.h"

namespace zorvi::archery {

enum class Ring : std::uint8_t { centre, middle, outer };

// The play controller: it loads the stage, shoots, keeps the score and ends the stage.
class obj1_Control : public Instance {
 public:
  enum class Outcome : std::uint8_t { open, won, lost };

  void create() override;
  void update() override;
  void endFrame() override;
  void draw(Canvas& canvas) override;
  void drawOverlay(Canvas& canvas) override;

  // A target has been hit.
  void score(Ring ring);
  // What the stage pays, before rounding.
  double coins() const { return puntos_ * etapaJ1_; }

  int j1Arco = 0;  // the bow tier
  int flechas = 3;
  Outcome outcome = Outcome::open;

 private:
  void aimAndShoot();
  void countToEnd();
  int stars() const;
  Flight nextFlight() const;
  void drawArrowsLeft(const Canvas& canvas);

  int etapaJ1_ = 0, targets_ = 0;
  double puntos_ = 0;  // 1 when every target was hit in its centre
  int sonidosJ1_ = 0;  // centre hits in a row
  int conteoGanar_ = 0;
  Pull pull_;
  int conteoC_ = 0;  // how far the aim preview has crawled
  Vec2 counterAt_{70, 420};
  double anguloText_ = 20, alphaStart_ = 1;
  Dusk dusk_;
};

}  // namespace zorvi::archery
