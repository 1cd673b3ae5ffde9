#include "core/player/outfit.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/storage/storage.h"

namespace zorvi {
namespace {

constexpr std::string_view kFile = "ropa.dat", kSection = "ropa";
constexpr std::string_view kMenTable = "arreglo_ropa_hombre", kWomenTable = "arreglo_ropa_mujer";
constexpr int kLastBodyColour = 8;
// What the file holds as the colours of a piece that was taken off.
constexpr double kTakenOff = -1;

// The file keeps a piece as an array: the row, then each colour followed by its black flag.
struct PieceRow {
  std::string_view name;
  WornPiece Outfit::*piece;
  int firstRow, lastRow, colours;
};
constexpr std::array<PieceRow, 8> kPieces{{
    {"varLentes", &Outfit::varLentes, 1, 5, 1},
    {"varRopa", &Outfit::varRopa, 0, 9, 2},
    {"varTraje", &Outfit::varTraje, 0, 5, 1},
    {"varSombrero", &Outfit::varSombrero, 1, 10, 2},
    {"varSombreroM", &Outfit::varSombreroM, 1, 10, 2},
    {"varPestanhas", &Outfit::varPestanhas, 1, 3, 0},
    {"varBarba", &Outfit::varBarba, 0, 8, 1},
    {"varCollar", &Outfit::varCollar, 1, 6, 1},
}};

std::string element(std::string_view array, int index) {
  return std::string(array) + "[" + std::to_string(index) + "]";
}

double readColour(const SaveFile& file, const std::string& key, bool worn) {
  const double colour = file.number(kSection, key, 0);
  return colour == kBlackColour || std::abs(colour) <= 0.5 || (colour == kTakenOff && !worn) ? colour : 0;
}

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
    piece.row = file.integer(kSection, element(row.name, 0), WornPiece::kNone, row.firstRow, row.lastRow);
    if (row.colours >= 1) piece.colour = readColour(file, element(row.name, 1), piece.worn());
    if (row.colours >= 2) piece.secondColour = readColour(file, element(row.name, 3), piece.worn());
  }
  return outfit;
}

void scrRopasGuardar(Storage& storage, const Outfit& outfit) {
  SaveFile& file = storage.file(kFile);
  const bool women = outfit.arregloropas == ClothesTable::arreglo_ropa_mujer;
  file.set(kSection, "arregloropas", women ? kWomenTable : kMenTable);
  writePiece(file, "varOjos", {0, outfit.varOjos}, 1);
  writePiece(file, "varCuerpo", {0, double(outfit.varCuerpo)}, 1);
  for (const PieceRow& row : kPieces) writePiece(file, row.name, outfit.*row.piece, row.colours);
}

}  // namespace zorvi
