/*
 * Gives a board piece its random start, moves it to its cell and draws it as a candy, block or
 * special. The controller supplies the stage's limits and keeps the running counts of blocks and
 * coins, so it must exist, with its stage set, before a piece is created. A piece changes kind by
 * changing miColor, while miPoderColor keeps the colour it was drawn with for awards and vortex
 * matches.
 */
#include "games/candy/pieces.h"

#include <array>

#include "games/candy/controller.h"
#include "games/candy/effects.h"

namespace zorvi::candy {
namespace {

// Indexed by miPoderColor, which only setColour assigns, so blocks and specials find a row too;
// miColor would run past the end for them.
constexpr std::array<Colour, 5> kPointsColours{
    {{215, 1, 4}, {0, 164, 192}, {166, 165, 0}, {0, 221, 16}, {39, 39, 255}}};
// Starts at Hint::line, hence the 1 taken off the index in draw.
constexpr std::array kHintPictures{"spr_j6_cruz", "spr_j6_bomba_transp", "spr_j6_vortice_transp"};

constexpr int kStepsPerFrame = 6;  // of one pixel each
constexpr double kCloseEnough = 2;
constexpr int kCoinFrame = 19;

}  // namespace

void obj6_dulce::create() {
  obj6_control_dulces& control = *first<obj6_control_dulces>();
  const Stage& stage = control.stage();
  // The stage's count picks the first colours of the enum: with 4 in play, rojo to verde.
  setColour(ColourKey(random().integer(0, stage.cantCrearDulces - 1)));
  miMoneda = random().real(0, 10) <= 1;
  // Until the stage's quota is made, a new piece has a chance of one in crearCajas of being a
  // block. With a quota of 0 the first test fails, so no draw is made from an empty range.
  if (control.cantCajas < stage.crearCajas && random().integer(0, stage.crearCajas - 1) == 0) {
    becomeBlock();
    ++control.cantCajas;
  }
  // A new piece counts as arrived until its first travel.
  anterior_ = position();
}

// Counting here covers taps, sweeps and beams alike, as all of them end in destroy.
void obj6_dulce::destroyed() {
  if (miMoneda) ++first<obj6_control_dulces>()->cantMonedas;
}

void obj6_dulce::setColour(ColourKey colour) {
  miColor = miPoderColor = colour;
  holdFrame(int(colour));
}

void obj6_dulce::becomeBlock() {
  miColor = ColourKey::bloque;
  setSprite("spr_j6_bloque");
}

void obj6_dulce::becomeSpecial(Power power) {
  miColor = ColourKey::especial;
  miPoder = power;
  Dibujar = Hint::none;
  depth -= power == Power::vortice ? 2 : 1;
}

// The old cell is emptied before the new one is filled. In the reverse order, claiming the same
// cell again would leave it empty.
void obj6_dulce::claim(obj6_cuadrado& cell) {
  if (miCuadrado_) miCuadrado_->miDulce = {};
  miCuadrado_ = cell;
  cell.miDulce = *this;
}

bool obj6_dulce::travel() {
  // Taken before the steps, so that hasArrived compares the start and end of this frame.
  anterior_ = position();
  Dibujar = Hint::none;
  for (int step = 0; step < kStepsPerFrame && miCuadrado_; ++step) {
    const Vec2 way = miCuadrado_->position() - position();
    // Stopping 2 pixels short also keeps the division below away from a zero length. A candy 40
    // pixels off takes 38 steps: six full frames, two steps in the seventh, and the eighth reports
    // that it has stopped.
    if (atMost(length(way), kCloseEnough)) break;
    moveBy(way / length(way));
  }
  const bool stopped = hasArrived();
  // Sounds on the change from moving to still; sonoCaer_ is cleared again as soon as the candy
  // moves.
  if (stopped && !sonoCaer_) audio().playOnce("sound_j6_caenDulces");
  sonoCaer_ = stopped;
  return !stopped;
}

void obj6_dulce::award(int amount, const Instance& caller) const {
  efecto_j6_puntos(caller, position(), amount, kPointsColours.at(int(miPoderColor)));
}

void obj6_dulce::leavePop() const { spawn<obj6_muerteDulce>(x, y, depth + 1).copyPicture(*this); }

void obj6_dulce::draw(Canvas& canvas) {
  if (isSpecial()) {
    drawSpecial(canvas);
  } else {
    canvas.draw(*this);
    if (Dibujar != Hint::none) canvas.draw(kHintPictures.at(int(Dibujar) - 1), {.x = x, .y = y});
  }
  if (miMoneda) {
    canvas.draw("spr_moneda", {.x = x - 1, .y = y + 1, .scale = 0.4, .frame = kCoinFrame, .alpha = 0.7});
  }
}

void obj6_dulce::drawSpecial(Canvas& canvas) {
  hue_ = (hue_ + 1) % 256;
  const Colour glow = Colour::hsv(hue_, 255, 255);
  if (miPoder == Power::vortice) {
    spin_ += 0.5;
    canvas.additive().draw(
        "spr_j6_vortice",
        {.x = x, .y = y, .scale = 1.5, .angle = -spin_, .frame = frame(), .tint = glow, .alpha = 0.8});
    canvas.draw("spr_j6_vortice", {.x = x, .y = y, .angle = spin_, .frame = frame()});
    return;
  }
  canvas.additive().draw("spr_j6_resplandor", {.x = x, .y = y, .tint = glow});
  if (miPoder == Power::bomba) {
    canvas.draw("spr_j6_bomba", look());
  } else {
    canvas.draw(*this);
    canvas.draw(miPoder == Power::horizontal ? "spr_j6_horizontal" : "spr_j6_vertical", {.x = x, .y = y});
  }
}

}  // namespace zorvi::candy
