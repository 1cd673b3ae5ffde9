#pragma once

namespace zorvi::candy {

inline constexpr int kStageCount = 60;

// What a stage gives the player and asks of them.
struct Stage {
  int crearCuadrados;   // board layout
  int crearCajas;       // blocks to make, and to break
  int cantCrearDulces;  // colours in play
  int Movimientos;      // moves allowed
  int maxPuntos;        // target score
  int GelatinaY;        // jelly rows, from the top and from the bottom
  int GelatinaX;        // jelly columns, from the left and from the right
};

// The row of a stage from 1 to kStageCount.
const Stage& stageRow(int number);

}  // namespace zorvi::candy
