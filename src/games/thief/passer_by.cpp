/*
 * Sizes walkers, steps their walk, and draws any street figure over a shadow pinned to the street
 * line.
 */
#include "games/thief/passer_by.h"

namespace zorvi::thief {
namespace {

constexpr double kStrideFrames = 120, kStridePace = 3;
constexpr double kScale = 0.5, kStature = 1.18;

}  // namespace

void drawOnStreet(Canvas& canvas, const Instance& figure) {
  canvas.draw("spr_j8_sombra", {.x = figure.x, .y = kStreetLine});
  canvas.draw(figure);
}

void PasserBy::growUp() {
  setScale(kScale);
  skeleton().setBoneScale("figure", kStature, kStature);
}

// Steps before it returns: the first call gives 3, and 40 calls make a full cycle of 120.
double PasserBy::stride() { return stride_ = wrap(stride_ + kStridePace, kStrideFrames); }

void PasserBy::dropSigns() {
  loading.destroy();
  atento.destroy();
}

void VictimTimer::draw(Canvas& canvas) {
  canvas.draw("spr_j8_esfera", {.x = x + dial_.x, .y = y + dial_.y});
  canvas.additive().draw(*this);
}

}  // namespace zorvi::thief
