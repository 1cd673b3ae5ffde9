// What stands on the candy board: cells and candies. Jelly has no behaviour of its own.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/game.h"

namespace zorvi::candy {

inline constexpr std::string_view kJelly = "obj6_gelatina";

// What a candy groups by. The five colours come first, in the order of the pictures' frames.
enum class ColourKey : std::uint8_t { rojo, celeste, amarillo, verde, azul, bloque, especial };

// What a special does when it goes off.
enum class Power : std::uint8_t { none, horizontal, vertical, bomba, vortice };

// The mark on a group's members that tells which special a tap would leave.
enum class Hint : std::uint8_t { none, line, bomb, vortex };

class obj6_dulce;

// A square of the board, which holds one candy.
class obj6_cuadrado : public Instance {
 public:
  void create() override { alpha = 0.5; }

  Handle<obj6_dulce> miDulce;
};

// A cell of the top row, above which new candies appear.
class obj6_cuadradoCreador : public obj6_cuadrado {};

// A piece on the board: a plain candy, a block or a special.
class obj6_dulce : public Instance {
 public:
  void create() override;
  void draw(Canvas& canvas) override;
  void destroyed() override;

  // Makes it a plain candy of one of the five colours.
  void setColour(ColourKey colour);
  void becomeBlock();
  void becomeSpecial(Power power);
  bool isBlock() const { return miColor == ColourKey::bloque; }
  bool isSpecial() const { return miColor == ColourKey::especial; }

  // Takes a cell, and gives up the one it held.
  void claim(obj6_cuadrado& cell);
  // One frame of travel towards its cell. Tells whether it moved.
  bool travel();
  bool hasArrived() const { return position() == anterior_; }

  // Awards points at this candy, in its colour.
  void award(int amount, const Instance& caller) const;
  // Leaves a shrinking copy of its picture behind.
  void leavePop() const;

  ColourKey miColor = ColourKey::rojo;
  ColourKey miPoderColor = ColourKey::rojo;  // the colour it was drawn with, which a special keeps
  Power miPoder = Power::none;
  bool miMoneda = false;
  Hint Dibujar = Hint::none;

 private:
  void drawSpecial(Canvas& canvas);

  Handle<obj6_cuadrado> miCuadrado_;
  Vec2 anterior_;
  bool sonoCaer_ = false;
  int hue_ = 0;
  double spin_ = 0;  // of a vortex's picture; its shape stays upright
};

}  // namespace zorvi::candy
