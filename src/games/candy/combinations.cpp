/*
 * Chooses and plays what happens when specials are combined. combine counts the bombs and vortices
 * in the group and takes the strongest case: it spawns line powers at once, starts a charge, or
 * turns a whole colour into specials. A charge swells first and spawns its real power only at full
 * size. Charges are powers themselves, so the board stays frozen while they wind up.
 */
#include "games/candy/combinations.h"

#include <algorithm>

#include "games/candy/effects.h"

namespace zorvi::candy {
namespace {

constexpr double kChargeDepth = -10;
constexpr int kChargeLingers = 8;
constexpr double kCrossRowGap = 42, kCrossColumnGap = 41;
constexpr int kDoubleBombSize = 6;
constexpr int kDoubleVortexSize = 40;
constexpr int kDoubleVortexWindUp = 60;

// Turns every plain candy of a colour into a bomb or a line special, and aims a beam at it to set it off.
void enchant(const Instance& maker, Vec2 point, ColourKey colour, bool intoBombs) {
  maker.spawn<obj6_efectoVortice>(point.x, point.y, maker.depth - 2);
  for (obj6_dulce& candy : maker.all<obj6_dulce>()) {
    if (candy.miColor != colour) continue;
    maker.spawn<obj6_PoderVortice>(point.x, point.y, candy.depth - 1, &candy);
    // The direction is drawn for each candy, so one colour can give a mix of rows and columns.
    candy.becomeSpecial(intoBombs ? Power::bomba
                                  : maker.random().choose({Power::horizontal, Power::vertical}));
  }
}

template <class Kind>
void startCharge(const Instance& maker, Vec2 point, std::string_view sound) {
  maker.audio().play(sound);
  maker.spawn<Kind>(point.x, point.y, maker.depth + kChargeDepth);
}

}  // namespace

void combine(const Instance& maker, Vec2 point, const Group& specials) {
  const auto bombs = std::ranges::count(specials, Power::bomba, &obj6_dulce::miPoder);
  const auto vortices = std::ranges::count(specials, Power::vortice, &obj6_dulce::miPoder);
  // The order of the tests is the ranking: two vortices and a bomb count as two vortices, and a
  // vortex with two bombs acts as it does with one.
  if (vortices >= 2) {
    startCharge<obj6_efectoVorticeVortice>(maker, point, "sound_j6_cargarFinal");
  } else if (vortices == 1) {
    // The count of 1 guarantees that the search finds something to dereference.
    const obj6_dulce* vortex = *std::ranges::find(specials, Power::vortice, &obj6_dulce::miPoder);
    enchant(maker, point, vortex->miPoderColor, bombs > 0);
  } else if (bombs >= 2) {
    startCharge<obj6_efectoBombaBomba>(maker, point, "sound_j6_cargarPoder");
  } else if (bombs == 1) {
    startCharge<obj6_efectoLineaCruz>(maker, point, "sound_j6_cargarPoder");
  } else {
    // Neither bomb nor vortex means lines alone, which clear one row and one column however many
    // there are.
    maker.spawn<obj6_PoderLineal>(point.x, point.y, maker.depth, obj6_PoderLineal::kHorizontal);
    maker.spawn<obj6_PoderLineal>(point.x, point.y, maker.depth, obj6_PoderLineal::kVertical);
  }
}

void Charge::draw(Canvas& canvas) {
  if (xscale < 1) {
    // Steps of 0.075 reach full size in the 14th draw. The 15th releases the power, once, and the
    // 22nd destroys the charge.
    setScale(xscale + 0.075);
  } else if (++conteo_ == 1) {
    release();
  }
  hue_ = hue_ + 2 > 255 ? 0 : hue_ + 2;
  const std::array<Colour, 4> corners = rainbowCorners(hue_, 67.75);
  canvas.additive().drawCorners(sprite(), look(), corners);
  // Drawn twice because additive light adds up, which makes the charge brighter.
  canvas.additive().drawCorners(sprite(), look(), corners);
  if (conteo_ >= kChargeLingers) destroy();
}

void obj6_efectoLineaCruz::release() const {
  // Gives rows at y, y + 42 and y - 42, and columns at x, x + 41 and x - 41.
  for (const int side : {0, 1, -1}) {
    spawn<obj6_PoderLineal>(x, y + side * kCrossRowGap, depth, obj6_PoderLineal::kHorizontal);
    spawn<obj6_PoderLineal>(x + side * kCrossColumnGap, y, depth, obj6_PoderLineal::kVertical);
  }
}

void obj6_efectoBombaBomba::release() const { spawn<obj6_PoderBomba>(x, y, depth - 1, kDoubleBombSize); }

void obj6_efectoVorticeVortice::update() {
  angle += 6;
  hue_ = hue_ + 5 > 255 ? 0 : hue_ + 5;
  // The early return holds back the count until the swelling ends, after about 35 updates. The
  // blast follows on count 60 and the end on 68.
  if (below(xscale, 1.4)) return setScale(xscale + 0.04);
  if (++conteo_ == kDoubleVortexWindUp) spawn<obj6_PoderBomba>(x, y, depth - 1, kDoubleVortexSize);
  if (conteo_ >= kDoubleVortexWindUp + kChargeLingers) destroy();
}

void obj6_efectoVorticeVortice::draw(Canvas& canvas) {
  for (const Colour colour : {Colour::hsv(hue_, 255, 255), kWhite}) {
    canvas.additive().draw(sprite(),
                           {.x = x, .y = y, .scale = xscale, .angle = angle, .tint = colour, .alpha = 0.5});
  }
}

}  // namespace zorvi::candy
