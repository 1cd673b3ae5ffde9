#pragma once

#include <cstdint>

namespace zorvi {

class Storage;
struct Content;

// A colour value is a hue shift from -0.5 to 0.5, or this.
inline constexpr double kBlackColour = -2;

// One thing that the pet can wear: a row of its catalogue table, and its colour values.
struct WornPiece {
  static constexpr int kNone = -1;

  int row = kNone;
  double colour = 0;
  double secondColour = 0;  // clothes and hats only

  constexpr bool worn() const { return row != kNone; }
  constexpr bool operator==(const WornPiece&) const = default;
};

// The table that `varRopa` indexes.
enum class ClothesTable : std::uint8_t { arreglo_ropa_hombre, arreglo_ropa_mujer };

// What a pet wears; as it is made, nothing but its own eyes and body.
struct Outfit {
  int varCuerpo = 0;       // body colour, 0 to 8
  double varOjos = 0;      // the eyes' colour value
  WornPiece varPestanhas;  // eyelashes, 1 to 3
  WornPiece varRopa;       // clothes, 0 to 9
  WornPiece varTraje;      // costume, 0 to 5
  WornPiece varLentes;     // glasses, 1 to 5
  WornPiece varCollar;     // necklace, 1 to 6
  WornPiece varBarba;      // beard, 0 to 8
  WornPiece varSombrero;   // men's hat, 1 to 10
  WornPiece varSombreroM;  // women's hat, 1 to 10
  ClothesTable arregloropas = ClothesTable::arreglo_ropa_hombre;

  constexpr bool operator==(const Outfit&) const = default;
};

// The outfit in ropa.dat. A row or colour that is out of range reads as its default.
Outfit scrVarRopas(Storage& storage);
// Declares that a ropa.dat without a single value holds nothing of its own.
void markOutfitFile(Content& content);
// Whether there is a ropa.dat to read.
bool outfitSaved(Storage& storage);
// Writes ropa.dat whole.
void scrRopasGuardar(Storage& storage, const Outfit& outfit);

}  // namespace zorvi
