/*
 * Converts an item of clothing between the closet map's key and record and the fields of an
 * outfit. One table, with a row for each kind, names the record fields, the outfit member to fill
 * and the members to clear, so that storing, reading and wearing agree. Eye and body colours have
 * no such member and take their own branches. What closetRecord() writes comes back through
 * readClosetRecord(), ready for wear() or wears().
 */
#include "home/closet/clothing_item.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/player/outfit_ranges.h"
#include "home/pet/catalogue.h"

namespace zorvi {
namespace {

using Place = WornPiece Outfit::*;

// How a kind is stored and worn.
struct KindRules {
  // Stored as the record's "tipo" and searched for on reading, so a changed name makes saved items
  // of that kind unreadable.
  std::string_view name;
  // The record's fields for the row and the colours; empty where the kind has none.
  std::string_view rowField, colourField, secondColourField;
  // Null for eye and body colours, which have no row to clear; canTakeOff() tells callers so.
  Place place = nullptr;
  // Only the row of these is cleared. The relation is one-way in places: a costume clears both
  // hats, but a hat leaves a costume on.
  std::vector<Place> displaces;
};

// In the order of Tipo.
// clang-format off
const std::array<KindRules, kTipos> kRules{{
    {"barbas",     "varBarba[0]",     "varBarba[1]",     "",                &Outfit::varBarba},
    {"collares",   "varCollar[0]",    "varCollar[1]",    "",                &Outfit::varCollar},
    {"sombreros",  "varSombrero[0]",  "varSombrero[1]",  "varSombrero[3]",  &Outfit::varSombrero,
        {&Outfit::varSombreroM}},
    {"sombrerosM", "varSombreroM[0]", "varSombreroM[1]", "varSombreroM[3]", &Outfit::varSombreroM,
        {&Outfit::varSombrero}},
    {"ojos",       "varOjos[0]",      "varOjos[1]",      ""},
    {"ropaM",      "var0",            "var1",            "var3",            &Outfit::varRopa,
        {&Outfit::varTraje}},
    {"lentes",     "varLentes[0]",    "varLentes[1]",    "",                &Outfit::varLentes},
    {"pestanhas",  "varPestanhas[0]", "",                "",                &Outfit::varPestanhas},
    {"ropaH",      "var0",            "var1",            "var3",            &Outfit::varRopa,
        {&Outfit::varTraje}},
    {"cuerpo",     "",                "var1",            ""},
    {"ropaT",      "var0",            "",                "",                &Outfit::varTraje,
        {&Outfit::varRopa, &Outfit::varSombrero, &Outfit::varSombreroM}},
}};
// clang-format on

const KindRules& rulesOf(Tipo tipo) { return kRules.at(std::size_t(tipo)); }

// Men's and women's clothes share varRopa, so a row there names a garment only together with its
// table.
std::optional<ClothesTable> tableOf(Tipo tipo) {
  if (tipo == Tipo::ropaH) return ClothesTable::arreglo_ropa_hombre;
  if (tipo == Tipo::ropaM) return ClothesTable::arreglo_ropa_mujer;
  return std::nullopt;
}

// Compares exactly, and a colour outside the list gives 9, one past the last place. Colour 0 gives
// 4.
int eyeIndex(double colour) { return int(std::ranges::find(kEyeColours, colour) - std::begin(kEyeColours)); }

// A part of an item as keys and records name it, with the number that tells its variants apart.
struct NamedPart {
  std::string name;
  double variant = 0;
};

// The order counts: closetKey() joins the parts in it, and closetRecord() numbers its fields by
// it.
std::vector<NamedPart> partsOf(const ClothingItem& item) {
  const auto [row, colour, secondColour] = item.piece;
  switch (item.tipo) {
    case Tipo::barbas:
      return {{arreglo_ropa_Barba(row), colour}};
    case Tipo::collares:
      return {{arreglo_ropa_collares(row), colour}};
    case Tipo::lentes:
      return {{arreglo_ropa_lentes(row), colour}};
    case Tipo::sombreros:
    case Tipo::sombrerosM: {
      const Hat hat =
          item.tipo == Tipo::sombreros ? arreglo_ropa_sombrerosHombre(row) : arreglo_ropa_sombrerosMujer(row);
      return {{hat.main, colour}, {hat.second, secondColour}};
    }
    case Tipo::ropaH:
    case Tipo::ropaM: {
      const Clothes clothes = arreglos_ropas(tableOf(item.tipo).value(), row);
      return {{clothes.first.name, colour}, {clothes.second.name, secondColour}};
    }
    case Tipo::ojos:
      return {{"ojos" + std::to_string(eyeIndex(colour)), double(eyeIndex(colour))}};
    case Tipo::pestanhas:
      return {{arreglo_ropa_pestanhas(row).left, double(row)}};
    case Tipo::cuerpo:
      return {{arreglo_cuerpo(int(colour)), colour}};
    case Tipo::ropaT:
      return {{std::string(arreglo_ropa_trajes(row).body)}};
  }
  return {};
}

// Two decimals tell apart the colours of any one item.
std::string keyText(double number) {
  // Whole numbers get no decimals: 3 gives "3", while a hue shift of 21 degrees, 0.0583, gives
  // "0.06".
  std::array<char, 16> text{};
  const int decimals = number == std::floor(number) ? 0 : 2;
  return {
      text.data(),
      std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed, decimals).ptr};
}

int readRow(const DataMap& record, const KindRules& rules) {
  if (!rules.place) return 0;
  // Each place in the rules needs an entry in kPieces, since the found entry is used directly.
  const PieceRow& rows = *std::ranges::find(kPieces, rules.place, &PieceRow::piece);
  return record.integer(rules.rowField, WornPiece::kNone, rows.firstRow, rows.lastRow);
}

double readColour(const DataMap& record, Tipo tipo, std::string_view field) {
  if (field.empty()) return 0;
  // A body colour is a whole table row, so it is checked against the table's range and not as a
  // hue.
  if (tipo == Tipo::cuerpo) return record.integer(field, 0, 0, kLastBodyColour);
  const double colour = record.number(field);
  return isColourValue(colour) ? colour : 0;
}

}  // namespace

// Eye colour 0 is the part "ojos4" with variant 4, so its key is "ojos44".
std::string closetKey(const ClothingItem& item) {
  std::string key;
  for (const NamedPart& part : partsOf(item)) key += part.name + keyText(part.variant);
  return key;
}

DataMap closetRecord(const ClothingItem& item) {
  const KindRules& rules = rulesOf(item.tipo);
  DataMap record;
  record.set("tipo", rules.name);
  if (!rules.rowField.empty()) record.set(rules.rowField, item.piece.row);
  if (!rules.colourField.empty()) record.set(rules.colourField, item.piece.colour);
  if (!rules.secondColourField.empty()) record.set(rules.secondColourField, item.piece.secondColour);

  // The fields from here on describe the pictures; readClosetRecord() rebuilds the item from those
  // above alone.
  const std::vector<NamedPart> parts = partsOf(item);
  const bool named = item.tipo != Tipo::ojos && item.tipo != Tipo::pestanhas && item.tipo != Tipo::ropaT;
  const bool coloured = item.tipo != Tipo::cuerpo && item.tipo != Tipo::ropaT;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (named) record.set("sprite" + std::to_string(i + 1), parts[i].name);
    // For eyes and lashes this is the place in the list or the row, not a colour value.
    if (coloured) record.set("color" + std::to_string(i + 1), parts[i].variant);
  }
  if (const auto table = tableOf(item.tipo)) {
    record.set("accesorios", arreglos_ropas(*table, item.piece.row).extraLayers());
  }
  return record;
}

std::optional<ClothingItem> readClosetRecord(const DataMap& record) {
  const auto rules = std::ranges::find(kRules, record.text("tipo"), &KindRules::name);
  if (rules == kRules.end()) return std::nullopt;
  // The position in the table becomes the kind, so a row out of order would turn saved items into
  // another kind.
  const auto tipo = Tipo(rules - kRules.begin());
  const int row = readRow(record, *rules);
  if (row == WornPiece::kNone) return std::nullopt;
  return ClothingItem{tipo,
                      {row, readColour(record, tipo, rules->colourField),
                       readColour(record, tipo, rules->secondColourField)}};
}

void wear(Outfit& outfit, const ClothingItem& item) {
  const KindRules& rules = rulesOf(item.tipo);
  if (item.tipo == Tipo::ojos) outfit.varOjos = item.piece.colour;
  if (item.tipo == Tipo::cuerpo) outfit.varCuerpo = int(item.piece.colour);
  // Glasses go through takeOff(), which also resets their colour; the displaced pieces below keep
  // theirs.
  if (item.tipo == Tipo::ropaT) takeOff(outfit, Tipo::lentes);
  if (rules.place) outfit.*rules.place = item.piece;
  for (const Place place : rules.displaces) (outfit.*place).row = WornPiece::kNone;
  // Other kinds keep the table, or a new hat would change which garment the worn row names.
  outfit.arregloropas = tableOf(item.tipo).value_or(outfit.arregloropas);
}

bool wears(const Outfit& outfit, const ClothingItem& item) {
  if (item.tipo == Tipo::ojos) return outfit.varOjos == item.piece.colour;
  if (item.tipo == Tipo::cuerpo) return outfit.varCuerpo == int(item.piece.colour);
  // The kinds without a place have returned by now. The tables must match too, as row 3 of the
  // men's clothes is not row 3 of the women's.
  return outfit.*rulesOf(item.tipo).place == item.piece &&
         tableOf(item.tipo).value_or(outfit.arregloropas) == outfit.arregloropas;
}

Outfit outfitOf(const ClothingItem& item) {
  Outfit outfit;
  wear(outfit, item);
  return outfit;
}

bool canTakeOff(Tipo tipo) { return rulesOf(tipo).place != nullptr; }

// Call it only when canTakeOff() holds, as the place is used directly. Colours the kind lacks
// become 0 and the others kTakenOff, so a beard ends as {kNone, kTakenOff, 0}. Taking off men's
// clothes takes off women's too, since both lie in varRopa.
void takeOff(Outfit& outfit, Tipo tipo) {
  const KindRules& rules = rulesOf(tipo);
  outfit.*rules.place = {WornPiece::kNone, rules.colourField.empty() ? 0 : kTakenOff,
                         rules.secondColourField.empty() ? 0 : kTakenOff};
}

bool wearsNone(const Outfit& outfit, Tipo tipo) { return !(outfit.*rulesOf(tipo).place).worn(); }

}  // namespace zorvi
