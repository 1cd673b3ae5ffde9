#pragma once

#include <vector>

#include "games/candy/board.h"
#include "games/candy/stages.h"

namespace zorvi::candy {

// Runs a stage: keeps the board moving, takes the player's taps, judges the goals and shows the counters.
class obj6_control_dulces : public Instance {
 public:
  void create() override;
  void update() override;
  void draw(Canvas& canvas) override;
  void drawOverlay(Canvas& canvas) override;

  const Stage& stage() const { return *stage_; }
  const Board& board() const { return board_; }
  // Whether the board has lain still long enough to be judged and tapped.
  bool settled() const { return settled_; }
  bool over() const { return outcome_ != Outcome::open; }

  int Puntos = 0;
  int cantMovimientos = 0;  // moves used
  int cantCajas = 0;        // blocks made
  int cajasQuebradas = 0;   // blocks broken
  int cantMonedas = 0;      // coin candies removed

 private:
  enum class Outcome : std::uint8_t { open, won, lost };

  void answerDeveloperKeys();
  void advanceBoard();
  void judge(const std::vector<Group>& groups);
  bool goalsMet() const;
  void win();
  void lose();
  void takeTap(const std::vector<Group>& groups);
  void drawGoals(const Canvas& canvas) const;
  void drawCoverAndMoves(const Canvas& canvas) const;

  const Stage* stage_ = nullptr;
  Board board_{*this};
  Outcome outcome_ = Outcome::open;
  int cantGelatinas_ = 0;     // jellies laid
  int conteoMoviendose_ = 0;  // frames since the board was last busy
  bool settled_ = false;
  double colorAlpha_ = 1;  // of the black cover
  Vec2 movesCounter_;
};

}  // namespace zorvi::candy
