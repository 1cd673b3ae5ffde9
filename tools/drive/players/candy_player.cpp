#include "drive/players/candy_forecast.h"
#include "drive/players/players.h"
#include "games/candy/controller.h"

namespace zorvi {
namespace candy {
namespace {

// How many refills are guessed for each move.
constexpr int kGuesses = 6;

Sweet sweetOf(const obj6_dulce& candy) {
  using Type = Sweet::Type;
  constexpr std::array kByPower{Type::plain, Type::horizontal, Type::vertical, Type::bomb, Type::vortex};
  return {candy.isBlock() ? Type::block : kByPower.at(int(candy.miPoder)), std::uint8_t(candy.miPoderColor)};
}

const obj6_cuadrado& cellOf(const obj6_control_dulces& control, int place) {
  return *control.board().cell(place % kColumns, place / kColumns);
}

Forecast readBoard(const obj6_control_dulces& control, const Plumbing& plumbing) {
  Forecast board;
  board.plumbing = &plumbing;
  board.points = control.Puntos;
  board.blocksMade = control.cantCajas;
  board.blocksBroken = control.cajasQuebradas;
  board.movesLeft = control.stage().Movimientos - control.cantMovimientos;
  for (const int place : plumbing.fillOrder) {
    const obj6_cuadrado& cell = cellOf(control, place);
    if (cell.miDulce) board.sweets[place] = sweetOf(*cell.miDulce);
    board.jelly[place] = control.all(kJelly).hit(cell.position()) != nullptr;
  }
  return board;
}

// Every move meets the same guesses, so that luck favours none of them.
double expectedWorth(const Forecast& board, int move) {
  double total = 0;
  for (int guess = 0; guess < kGuesses; ++guess) {
    Random random(board.movesLeft * kGuesses + guess);
    Forecast after = board;
    after.tap(move, random);
    total += after.worth();
  }
  return total / kGuesses;
}

// Waits for the board to settle, tries every move on a model of it, and taps the most promising one.
class CandyPlayer : public Player {
 public:
  void play(const World& world, Hand& hand) override {
    const obj6_control_dulces& control = *world.first<obj6_control_dulces>();
    if (!control.settled() || hand.isDown()) return;
    const Plumbing plumbing(control.stage());
    const Forecast board = readBoard(control, plumbing);
    std::optional<std::pair<double, int>> best;
    for (const int move : board.moves()) {
      best = std::max(best, std::optional(std::pair(expectedWorth(board, move), move)));
    }
    if (best) hand.tap(cellOf(control, best->second).position());
  }

  bool over(const World& world) const override { return world.first<obj6_control_dulces>()->over(); }
};

}  // namespace
}  // namespace candy

std::unique_ptr<Player> makeCandyPlayer() { return std::make_unique<candy::CandyPlayer>(); }

}  // namespace zorvi
