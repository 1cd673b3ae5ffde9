#pragma once

#include "games/bubbles/loss_screen.h"

namespace zorvi::bubbles {

// Runs the game: reads the aim, keeps the score, drops what hangs free, brings new rows and draws the balls.
class obj7_control : public Instance {
 public:
  void create() override;
  void update() override;
  void draw(Canvas& canvas) override;

  // Pushes the board down under new rows when enough shots have been fired, or when it is all but empty.
  void addRowsIfDue();

  int Puntos = 0;
  int cantBonus = 0;    // balls removed and not yet scored
  int cantMonedas = 0;  // coin balls removed
  int maxClicks = 0;    // shots between new rows
  int conteoClicks = 0;
  int sonarRomper = 0;  // pop sounds waiting
  bool Perder = false;
  bool apretando = false;  // the player is aiming, in the direction `dir`
  double dir = 0;

 private:
  void readAim();
  void dropUnsupported();
  void playPopSounds();
  void setDifficulty();
  void addRow(double rowY, bool isShort);
  void drawBalls(const Canvas& canvas) const;

  int conteoApretando_ = 0, conteoSonar_ = 0;
  bool topRowIsShort_ = false;
  std::optional<LossScreen> lossScreen_;
};

}  // namespace zorvi::bubbles
