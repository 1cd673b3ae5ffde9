// The bubble shooter's play room, with a board of the test's choosing.
#pragma once

#include <gmock/gmock.h>

#include "games/bubbles/control.h"
#include "games/bubbles/launcher.h"
#include "support/saves.h"

namespace zorvi::bubbles {

// Rows from the top, long ones first: a digit is a colour, P a power ball and a dot an empty cell.
using Rows = std::vector<std::string>;

constexpr Vec2 cellAt(int row, int column) { return {33.0 + 46 * column + 23 * (row % 2), 20.0 + 40 * row}; }

class BubbleGame : public SavedGame {
 public:
  explicit BubbleGame(std::uint64_t seed = 1)
      : SavedGame("roomj7_juego", {}, [seed](DriveOptions& options) { options.game.seed = seed; }) {}
  explicit BubbleGame(const Rows& rows) : BubbleGame() { lay(rows); }

  obj7_control& control() { return *world().first<obj7_control>(); }
  obj7_flecha& launcher() { return *world().first<obj7_flecha>(); }
  obj7_b1& nextBall() { return *world().first<obj7_b1>(); }
  obj7_bola* ballAt(Vec2 cell) {
    return world().all<obj7_bola>().find([&](const obj7_bola& ball) { return ball.position() == cell; });
  }
  std::vector<int> queue() {
    std::vector<int> colours;
    for (const QueueBall& ball : world().all<QueueBall>()) colours.push_back(ball.colour());
    return colours;
  }
  double record() const {
    return Storage(folder().path()).file("savej7.dat").map("Guardados", "save").number("record", -1);
  }

  // Replaces the board. None of its balls carries a coin.
  void lay(const Rows& rows) {
    world().all<obj7_bola>().destroy();
    control().cantMonedas = 0;
    for (int row = 0; row < std::ssize(rows); ++row) {
      for (int column = 0; column < std::ssize(rows[row]); ++column) {
        const char sign = rows[row][column];
        if (sign == '.') continue;
        const Vec2 at = cellAt(row, column);
        auto& ball = world().spawn<obj7_bola>(at.x, at.y, 0, sign == 'P' ? 6 : sign - '0');
        ball.setPower(sign == 'P');
        ball.miMoneda = false;
      }
    }
  }

  // Holds a finger on a point until the guide shows.
  Guide aim(Vec2 point) {
    hand().down(point);
    stepUntil([&] { return launcher().guide().has_value(); }, 60);
    return launcher().guide().value();
  }
  // Lifts the finger, and waits until the shot has landed.
  void release() {
    hand().up();
    step();
    stepUntil([&] { return count("obj7_bolaLanzada") == 0; }, 100);
  }
  void shoot(int colour, Vec2 point) {
    nextBall().setColour(colour);
    aim(point);
    release();
  }
  // What is added to the score in the next half second, batch by batch.
  std::vector<int> batches() {
    std::vector<int> added;
    for (int frame = 0; frame < 30; ++frame) {
      const int before = control().Puntos;
      step();
      if (control().Puntos != before) added.push_back(control().Puntos - before);
    }
    return added;
  }
};

}  // namespace zorvi::bubbles
