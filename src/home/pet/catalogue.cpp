/*
 * Turns the row numbers and colours held in an outfit into names of attachments and pictures,
 * mostly by joining a stem and a number. Costumes and the shades of clothes come from fixed tables
 * instead. The functions keep no state, so they can be asked in any order. A row outside a table
 * throws, but a row outside the range of a built name still yields a name, whether or not such a
 * picture exists.
 */
#include "home/pet/catalogue.h"

#include <array>

namespace zorvi {
namespace {

constexpr int kFirstBeardSprite = 294;

// Saturation and brightness of the two colour layers.
struct Shades {
  double saturation1, brightness1, saturation2, brightness2;
};
// Indexed by the clothes row. Each line has the first layer's pair, then the second's; only the
// hue comes from the player.
constexpr std::array<Shades, 10> kMenShades{{
    {1, 0.27, 1, 0.27},
    {1, 1, 1, 1},
    {0.68, 1, 0.76, 1},
    {0.76, 0.97, 0.94, 1},
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {0.67, 0.99, 0.65, 0.75},
    {1, 1, 0.62, 1},
    {1, 1, 0.85, 0.51},
}};
constexpr std::array<Shades, 10> kWomenShades{{
    {0.32, 1, 0, 1},
    {0.86, 0.87, 0.84, 0.71},
    {0.2, 0.96, 0.72, 1},
    {0.75, 1, 0.75, 0.85},
    {0, 1, 0, 1},
    {0.52, 0.96, 0.52, 0.96},
    {0.73, 0.96, 0, 1},
    {0.89, 0.59, 0.89, 0.59},
    {0, 1, 0, 1},
    {0.89, 1, 0, 1},
}};

constexpr std::array<Costume, 6> kCostumes{{
    {"trajechancho", kNoPart, kNoPart},
    {"trajeninja", "bandaninja", kNoPart},
    {"trajepanda", "cabezapanda", kNoPart},
    {"trajepollo", "cabezapollo", "colapollo"},
    {"trajevaca", "cuernovaca", "orejanovaca"},
    {"trajezorro", "cabezazorro", "colazorro"},
}};

std::string numbered(std::string_view stem, int number) { return std::string(stem) + std::to_string(number); }

FacePair numberedPair(std::string_view left, std::string_view right, int number) {
  return {numbered(left, number), numbered(right, number)};
}

std::string partIf(bool present, std::string_view name) { return std::string(present ? name : kNoPart); }

}  // namespace

Colour ClothesLayer::tint(double colour) const {
  // A hue alone cannot make black, so one colour value stands for it and is compared exactly. Any
  // other is scaled from 0..1 to 0..255: colour 0.5 at saturation 0.68 and brightness 1 becomes
  // hsv(127.5, 173.4, 255).
  return colour == kBlackColour ? kBlack : Colour::hsv(255 * colour, 255 * saturation, 255 * brightness);
}

std::string arreglo_cuerpo(int colour) { return colour == 0 ? "Capa 26" : numbered("capa26_", colour); }

std::string arreglo_parpados(int colour) { return colour == 0 ? "parpados" : numbered("parpado_", colour); }

// Colour 0 has no plain name here, unlike the healthy lids: it gives "parpadoenfermoiz2_0".
WearyLids arreglo_parpados_enfermo(int colour) {
  return {numberedPair("parpadoenfermoiz2_", "parpadoenfermoder2_", colour),
          numberedPair("parpadoenfermoiz_", "parpadoenfermoder_", colour)};
}

FacePair arreglo_cejas_normal(int colour) {
  return colour == 0 ? FacePair{"ceja1", "ceja2"} : numberedPair("cejaiz_", "cejader_", colour);
}

FacePair arreglo_cejas_enojado(int colour) {
  return colour == 0 ? FacePair{"cejaEiz", "cejaEder"} : numberedPair("cejaEiz_", "cejaEder_", colour);
}

FacePair arreglo_cejas_triste(int colour) {
  return colour == 0 ? FacePair{"cejaasustadoiz", "cejaasustadoder"}
                     : numberedPair("cejaasustadoiz_", "cejaasustadoder_", colour);
}

Clothes arreglos_ropas(ClothesTable table, int row) {
  const bool men = table == ClothesTable::arreglo_ropa_hombre;
  const Shades& shades = (men ? kMenShades : kWomenShades).at(row);
  // Rows count from 0 but names from 1, and the second layer repeats the number: men's row 2 gives
  // "camisa3", "camisa3_3" and "camisa3_blanco".
  const std::string name = numbered(men ? "camisa" : "camisamujer", row + 1);
  return {{name, shades.saturation1, shades.brightness1},
          {numbered(name + "_", row + 1), shades.saturation2, shades.brightness2},
          name + "_blanco",
          partIf(men && row == 0, "accesorioblanco")};
}

FacePair arreglo_ropa_pestanhas(int row) { return numberedPair("pestanha1_", "pestanha2_", row); }

std::string arreglo_ropa_lentes(int row) { return numbered("lente", row); }

std::string arreglo_ropa_collares(int row) { return numbered("collar", row); }

Costume arreglo_ropa_trajes(int row) { return kCostumes.at(row); }

// Rows 0 to 8 give "sprite294" to "sprite302".
std::string arreglo_ropa_Barba(int row) { return numbered("sprite", kFirstBeardSprite + row); }

Hat arreglo_ropa_sombrerosHombre(int row) {
  const std::string name = numbered("spr_sombrero", row);
  return {name, partIf(row <= 4, name + "_1"), std::string(kNoPart)};
}

Hat arreglo_ropa_sombrerosMujer(int row) {
  const std::string name = numbered("spr_sombreroM", row);
  // Row 5 has all three parts, row 10 lacks the third, and row 7 has the main picture alone.
  return {name, partIf(row <= 5 || row == 10, name + "_1"), partIf(row == 1 || row == 5, name + "_2")};
}

}  // namespace zorvi
