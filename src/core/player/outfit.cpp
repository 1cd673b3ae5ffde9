/*
 * Translates an outfit to and from the keys of ropa.dat. The rows of kPieces drive both
 * directions, so a piece's range and number of colours are stated once, while eyes and body are
 * handled apart. Reading checks the values; writing stores them as given.
 */
#include "core/player/outfit.h"

#include <string>

#include "core/player/outfit_ranges.h"
#include "platform/storage/storage.h"
#include "platform/world/content.h"

namespace zorvi {
namespace {

constexpr std::string_view kFile = "ropa.dat", kSection = "ropa";
constexpr std::string_view kMenTable = "arreglo_ropa_hombre", kWomenTable = "arreglo_ropa_mujer";

std::string element(std::string_view array, int index) {
  return std::string(array) + "[" + std::to_string(index) + "]";
}

// The taken-off value is accepted only for a piece that is not worn; on a worn piece -1 reads as
// 0.
double readColour(const SaveFile& file, const std::string& key, bool worn) {
  const double colour = file.number(kSection, key, 0);
  return isColourValue(colour) || (colour == kTakenOff && !worn) ? colour : 0;
}

// Colours go to slots 1 and 3 and their black flags to 2 and 4, with -1 for black and 0 otherwise.
// With no colours, only the row is written. Reading relies on the colour slots and does not
// consult the flags.
void writePiece(SaveFile& file, std::string_view array, const WornPiece& piece, int colours) {
  file.set(kSection, element(array, 0), piece.row);
  for (int i = 0; i < colours; ++i) {
    const double colour = i == 0 ? piece.colour : piece.secondColour;
    file.set(kSection, element(array, 2 * i + 1), colour);
    file.set(kSection, element(array, 2 * i + 2), colour == kBlackColour ? -1.0 : 0.0);
  }
}

}  // namespace

Outfit scrVarRopas(Storage& storage) {
  const SaveFile& file = storage.file(kFile);
  Outfit outfit;
  if (file.text(kSection, "arregloropas", kMenTable) == kWomenTable) {
    outfit.arregloropas = ClothesTable::arreglo_ropa_mujer;
  }
  outfit.varCuerpo = file.integer(kSection, "varCuerpo[1]", 0, 0, kLastBodyColour);
  outfit.varOjos = readColour(file, "varOjos[1]", true);
  for (const PieceRow& row : kPieces) {
    WornPiece& piece = outfit.*row.piece;
    // A row of kNone is stored as -1, below every piece's first row, so it comes back as kNone.
    piece.row = file.integer(kSection, element(row.name, 0), WornPiece::kNone, row.firstRow, row.lastRow);
    if (row.colours >= 1) piece.colour = readColour(file, element(row.name, 1), piece.worn());
    if (row.colours >= 2) piece.secondColour = readColour(file, element(row.name, 3), piece.worn());
  }
  return outfit;
}

void markOutfitFile(Content& content) {
  content.addSaveMark({std::string(kFile), std::string(kSection), ""});
}

bool outfitSaved(Storage& storage) { return storage.file(kFile).exists(); }

void scrRopasGuardar(Storage& storage, const Outfit& outfit) {
  SaveFile& file = storage.file(kFile);
  const bool women = outfit.arregloropas == ClothesTable::arreglo_ropa_mujer;
  file.set(kSection, "arregloropas", women ? kWomenTable : kMenTable);
  // Eyes and body have no row, so slot 0 gets a plain 0 and the value lands in slot 1, where
  // scrVarRopas looks for it.
  writePiece(file, "varOjos", {0, outfit.varOjos}, 1);
  writePiece(file, "varCuerpo", {0, double(outfit.varCuerpo)}, 1);
  for (const PieceRow& row : kPieces) writePiece(file, row.name, outfit.*row.piece, row.colours);
}

}  // namespace zorvi
