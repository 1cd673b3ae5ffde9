/*
 * Lists the necklace, beard, glasses and hats of an outfit as slot, picture and colour, in a fixed
 * order of slots. Rows are looked up in the catalogue, and pieces not worn add nothing.
 */
#include "home/pet/accessories.h"

#include "home/pet/catalogue.h"

namespace zorvi {

std::vector<Accessory> accessoriesOf(const Outfit& outfit) {
  std::vector<Accessory> worn;
  const auto add = [&](std::string_view slot, const std::string& picture, double colour) {
    // Drops the parts a hat lacks, so the calls below need not test for them.
    if (picture != kNoPart) worn.push_back({slot, picture, colour});
  };
  const WornPiece &menHat = outfit.varSombrero, &womenHat = outfit.varSombreroM;
  // This hat's second picture goes to sombreroMatras, first in the list and in the main colour,
  // and must not be added again as sombreroM1.
  const bool backPiece = womenHat.row == kHatWithBackPiece;

  if (backPiece) add("sombreroMatras", arreglo_ropa_sombrerosMujer(womenHat.row).second, womenHat.colour);
  if (outfit.varCollar.worn())
    add("collar", arreglo_ropa_collares(outfit.varCollar.row), outfit.varCollar.colour);
  if (outfit.varBarba.worn()) add("barba", arreglo_ropa_Barba(outfit.varBarba.row), outfit.varBarba.colour);
  if (outfit.varLentes.worn())
    add("lentes", arreglo_ropa_lentes(outfit.varLentes.row), outfit.varLentes.colour);
  if (menHat.worn()) {
    const Hat hat = arreglo_ropa_sombrerosHombre(menHat.row);
    add("sombrero", hat.main, menHat.colour);
    add("sombrero1", hat.second, menHat.secondColour);
  }
  if (womenHat.worn()) {
    const Hat hat = arreglo_ropa_sombrerosMujer(womenHat.row);
    add("sombreroM", hat.main, womenHat.colour);
    if (!backPiece) add("sombreroM1", hat.second, womenHat.secondColour);
    add("sombreroM2", hat.third, 0);
  }
  return worn;
}

}  // namespace zorvi
