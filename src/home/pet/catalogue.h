// The clothing catalogue: the names of all that the pet can wear, and of each body colour's face parts.
// Each table is asked for one row, the number that an Outfit stores.
#pragma once

#include <string>
#include <string_view>

#include "core/player/outfit.h"
#include "platform/math/colour.h"

namespace zorvi {

// In a table: the item has no such part.
inline constexpr std::string_view kNoPart = "trasparente";
// The women's hat whose second part hangs behind the pet and takes the hat's main colour.
inline constexpr int kHatWithBackPiece = 4;

// The attachments of a pair of brows, lids or lashes, as they lie on the screen.
struct FacePair {
  std::string left, right;
};

// The lids of a pet that is low in health, and of one that is low in energy.
struct WearyLids {
  FacePair sick, tired;
};

// A layer of clothes that takes a chosen hue, at a saturation and brightness of its own.
struct ClothesLayer {
  std::string name;
  double saturation = 1, brightness = 1;

  Colour tint(double colour) const;
};

// Clothes, back to front. The detail and the accessory keep their own colours.
struct Clothes {
  ClothesLayer first, second;
  std::string detail, accessory;

  int extraLayers() const { return accessory == kNoPart ? 1 : 2; }
};

struct Costume {
  std::string_view body, head, tail;
};

// A hat's pictures. The third keeps its own colours.
struct Hat {
  std::string main, second, third;
};

// By body colour, 0 to 8.
std::string arreglo_cuerpo(int colour);
std::string arreglo_parpados(int colour);
WearyLids arreglo_parpados_enfermo(int colour);
FacePair arreglo_cejas_normal(int colour);
FacePair arreglo_cejas_enojado(int colour);
FacePair arreglo_cejas_triste(int colour);

// Men's or women's clothes, 0 to 9.
Clothes arreglos_ropas(ClothesTable table, int row);
// Eyelashes, 1 to 3.
FacePair arreglo_ropa_pestanhas(int row);
// Glasses, 1 to 5.
std::string arreglo_ropa_lentes(int row);
// Necklaces, 1 to 6.
std::string arreglo_ropa_collares(int row);
// Costumes, 0 to 5.
Costume arreglo_ropa_trajes(int row);
// Beards, 0 to 8.
std::string arreglo_ropa_Barba(int row);
// Men's and women's hats, 1 to 10.
Hat arreglo_ropa_sombrerosHombre(int row);
Hat arreglo_ropa_sombrerosMujer(int row);

}  // namespace zorvi
