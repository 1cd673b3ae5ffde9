// One item of clothing in chosen colours: how the closet stores it, and what wearing it does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/player/outfit.h"
#include "platform/storage/data_map.h"

namespace zorvi {

// The kinds of clothing, in the order of the closet's rails.
enum class Tipo : std::uint8_t {
  barbas,      // beards
  collares,    // necklaces
  sombreros,   // men's hats
  sombrerosM,  // women's hats
  ojos,        // eye colours
  ropaM,       // women's clothes
  lentes,      // glasses
  pestanhas,   // eyelashes
  ropaH,       // men's clothes
  cuerpo,      // body colours
  ropaT,       // costumes
};
inline constexpr int kTipos = 11;

// Eye and body colours have the one row 0. A body's colour is a row of `arreglo_cuerpo`.
struct ClothingItem {
  Tipo tipo = Tipo::barbas;
  WornPiece piece;

  bool operator==(const ClothingItem&) const = default;
};

// The colour value of a hue shift in degrees.
constexpr double hueShift(double degrees) { return degrees / 360; }

// The colour values that eyes come in. The closet stores an eye colour by its place here.
inline constexpr double kEyeColours[]{hueShift(-180), hueShift(-141), hueShift(-126), hueShift(-95), 0,
                                      hueShift(21),   hueShift(91),   hueShift(122),  kBlackColour};

// Tells an item in these colours from every other in the closet map.
std::string closetKey(const ClothingItem& item);
// What the closet map holds under that key.
DataMap closetRecord(const ClothingItem& item);
// None for a record of an unknown kind or row. A colour that is out of range reads as 0.
std::optional<ClothingItem> readClosetRecord(const DataMap& record);

// Puts an item on, and takes off what it cannot be worn with.
void wear(Outfit& outfit, const ClothingItem& item);
bool wears(const Outfit& outfit, const ClothingItem& item);
// A bare pet's outfit with this one item on.
Outfit outfitOf(const ClothingItem& item);

// Eye and body colours can only be changed for others.
bool canTakeOff(Tipo tipo);
void takeOff(Outfit& outfit, Tipo tipo);
bool wearsNone(const Outfit& outfit, Tipo tipo);

}  // namespace zorvi
