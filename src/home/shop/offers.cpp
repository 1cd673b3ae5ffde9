/*
 * Holds the clothing table and answers what an offer costs in a colour and which colours it is
 * shown in. A single cost covers all colours; otherwise costs and colours run in parallel, and the
 * position of the colour picks the price. Try-ons open with colours chosen by index in kOpenings,
 * so the order within a colour list matters as much as its contents. The table is constant, which
 * keeps the pointers from findOffer valid.
 */
#include "home/shop/offers.h"

#include <algorithm>

namespace zorvi {
namespace {

using Colours = std::vector<double>;

// Keeps the order of the degrees, which the indices in kOpenings rely on.
Colours hues(std::initializer_list<int> degrees) {
  Colours colours;
  for (const int shift : degrees) colours.push_back(hueShift(shift));
  return colours;
}

Colours huesAndBlack(std::initializer_list<int> degrees) {
  Colours colours = hues(degrees);
  // Black goes last, so adding it leaves the indices of the hues as they were.
  colours.push_back(kBlackColour);
  return colours;
}

// These lists are initialised in the order in which they are written, and kOffers copies them.
// They have to stay above it, or it would copy lists that are not built yet.
const Colours kBeardColours = huesAndBlack({-180, -118, -77, -35, -13, 0, 42, 91, 151});
const Colours kMenHatColours = huesAndBlack({-180, -158, -120, -74, 0, 22, 50, 105});
const Colours kWomenHatColours = huesAndBlack({-180, -141, -91, -36, -18, 13, 40, 69, 108, 155});
// Entry i is the hue -180 + 20 * i: entry 4 is -100, entry 9 is 0, and black follows the 18 hues
// as entry 18.
const Colours kWholeCircle =
    huesAndBlack({-180, -160, -140, -120, -100, -80, -60, -40, -20, 0, 20, 40, 60, 80, 100, 120, 140, 160});

// Men's and women's alike: clothes by row, hats by row less 1.
constexpr Cost kClothes[]{{450, 1},   {650, 1},   {1050, 5},  {1450, 10}, {1850, 10},
                          {2100, 15}, {2500, 20}, {2800, 20}, {3000, 25}, {3500, 30}};
// The table names the index by hand and nothing checks it against the row: the hat in row 3 has to
// name kHats[2], which costs 850 from level 5. Clothes start at row 0, so there the row and the
// index are equal.
constexpr Cost kHats[]{{450, 1},   {450, 1},   {850, 5},   {1200, 5},  {1600, 10},
                       {2100, 10}, {2550, 15}, {2850, 15}, {3000, 20}, {3500, 25}};
// kFree stands in the cost lists of the eyes and the body, at the colour that costs nothing: entry
// 4 for the eyes, entry 0 for the body.
constexpr Cost kCostume{1500, 10}, kEyes{650, 10}, kFree{0, 0};

// Gives the last column of the table a readable name. Rows that leave it out get false from the
// default in Offer.
constexpr bool kTwoColours = true;

// clang-format off
const std::vector<Offer> kOffers{
    {54, 53, Tipo::barbas, 0, {{1250, 15}}, kBeardColours},
    {55, 53, Tipo::barbas, 1, {{1550, 15}}},
    {56, 53, Tipo::barbas, 2, {{1050, 10}}, kBeardColours},
    {57, 53, Tipo::barbas, 3, {{450, 1}}},
    {58, 53, Tipo::barbas, 4, {{350, 10}},  kBeardColours},
    {59, 53, Tipo::barbas, 5, {{850, 5}},   kBeardColours},
    {60, 53, Tipo::barbas, 6, {{650, 5}},   kBeardColours},
    {61, 53, Tipo::barbas, 7, {{350, 1}},   kBeardColours},
    {62, 53, Tipo::barbas, 8, {{1650, 20}}, kBeardColours},

    {64, 63, Tipo::collares, 1, {{450, 1}},   hues({-180, -135, -106, -87, 0, 36, 112})},
    {65, 63, Tipo::collares, 2, {{450, 1}}},
    {66, 63, Tipo::collares, 3, {{1200, 10}}, hues({-180, -112, -71, -36, 0, 17, 64, 89, 133})},
    {67, 63, Tipo::collares, 4, {{1500, 10}}, hues({-180, -133, -100, -35, 18, 39, 102})},
    {68, 63, Tipo::collares, 5, {{2200, 20}}, hues({-180, -118, -48, -24, 0, 24, 73, 135})},
    {69, 63, Tipo::collares, 6, {{3500, 30}}, hues({-180, -128, -54, -11, 29, 69, 112})},

    {72, 70, Tipo::sombreros, 1,  {kHats[0]}, kMenHatColours, kTwoColours},
    {73, 70, Tipo::sombreros, 2,  {kHats[1]}, kMenHatColours, kTwoColours},
    {74, 70, Tipo::sombreros, 3,  {kHats[2]}, kMenHatColours, kTwoColours},
    {75, 70, Tipo::sombreros, 4,  {kHats[3]}, kMenHatColours, kTwoColours},
    {76, 70, Tipo::sombreros, 5,  {kHats[4]}, kMenHatColours},
    {77, 70, Tipo::sombreros, 6,  {kHats[5]}, kMenHatColours},
    {78, 70, Tipo::sombreros, 7,  {kHats[6]}},
    {79, 70, Tipo::sombreros, 8,  {kHats[7]}},
    {80, 70, Tipo::sombreros, 9,  {kHats[8]}, kMenHatColours},
    {71, 70, Tipo::sombreros, 10, {kHats[9]}},

    {82, 81, Tipo::lentes, 1, {{650, 5}},   kWholeCircle},
    {83, 81, Tipo::lentes, 2, {{950, 10}},  kWholeCircle},
    {84, 81, Tipo::lentes, 3, {{1500, 15}}, kWholeCircle},
    {85, 81, Tipo::lentes, 4, {{350, 1}},   kWholeCircle},
    {86, 81, Tipo::lentes, 5, {{2200, 20}}, kWholeCircle},

    {87, 51, Tipo::ojos, 0, {kEyes, kEyes, kEyes, kEyes, kFree, kEyes, kEyes, kEyes, kEyes},
        Colours(std::begin(kEyeColours), std::end(kEyeColours))},

    {89, 88, Tipo::pestanhas, 1, {{850, 10}}},
    {90, 88, Tipo::pestanhas, 2, {{650, 5}}},
    {91, 88, Tipo::pestanhas, 3, {{350, 1}}},

    {93,  92, Tipo::ropaH, 0, {kClothes[0]}, kWholeCircle, kTwoColours},
    {94,  92, Tipo::ropaH, 1, {kClothes[1]}, kWholeCircle, kTwoColours},
    {95,  92, Tipo::ropaH, 2, {kClothes[2]}, kWholeCircle, kTwoColours},
    {96,  92, Tipo::ropaH, 3, {kClothes[3]}, kWholeCircle, kTwoColours},
    {97,  92, Tipo::ropaH, 4, {kClothes[4]}, kWholeCircle, kTwoColours},
    {98,  92, Tipo::ropaH, 5, {kClothes[5]}, kWholeCircle, kTwoColours},
    {99,  92, Tipo::ropaH, 6, {kClothes[6]}, kWholeCircle, kTwoColours},
    {100, 92, Tipo::ropaH, 7, {kClothes[7]}, kWholeCircle, kTwoColours},
    {101, 92, Tipo::ropaH, 8, {kClothes[8]}, kWholeCircle, kTwoColours},
    {102, 92, Tipo::ropaH, 9, {kClothes[9]}, kWholeCircle, kTwoColours},

    {103, 51, Tipo::cuerpo, 0,
        {kFree, {500, 1}, {1000, 5}, {1500, 5}, {2000, 10}, {2500, 15}, {3000, 20}, {4000, 25}, {5000, 30}},
        {0, 1, 2, 3, 4, 5, 6, 7, 8}},

    {105, 104, Tipo::ropaT, 0, {kCostume}},
    {106, 104, Tipo::ropaT, 1, {kCostume}},
    {107, 104, Tipo::ropaT, 2, {kCostume}},
    {108, 104, Tipo::ropaT, 3, {kCostume}},
    {109, 104, Tipo::ropaT, 4, {kCostume}},
    {110, 104, Tipo::ropaT, 5, {kCostume}},

    {112, 111, Tipo::sombrerosM, 1,  {kHats[0]}, huesAndBlack({-180, -143, -85, -46, 0, 26, 91}), kTwoColours},
    {113, 111, Tipo::sombrerosM, 2,  {kHats[1]}, huesAndBlack({-180, -133, -104, -62, 0, 27, 62, 95}), kTwoColours},
    {114, 111, Tipo::sombrerosM, 3,  {kHats[2]}, huesAndBlack({-180, -83, -30, 0, 81, 174}), kTwoColours},
    {115, 111, Tipo::sombrerosM, 4,  {kHats[3]}, huesAndBlack({-180, -95, -27, 0, 31, 71, 143})},
    {116, 111, Tipo::sombrerosM, 5,  {kHats[4]}, huesAndBlack({-180, -91, -40, -5, 22, 106, 161}), kTwoColours},
    {117, 111, Tipo::sombrerosM, 6,  {kHats[5]}, huesAndBlack({-180, -118, -64, -28, 0, 41, 97, 126, 149})},
    {118, 111, Tipo::sombrerosM, 7,  {kHats[6]}, kWomenHatColours},
    {119, 111, Tipo::sombrerosM, 8,  {kHats[7]}, kWomenHatColours},
    {120, 111, Tipo::sombrerosM, 9,  {kHats[8]}, kWomenHatColours},
    {121, 111, Tipo::sombrerosM, 10, {kHats[9]}, kWomenHatColours, kTwoColours},

    {123, 122, Tipo::ropaM, 0, {kClothes[0]}, kWholeCircle},
    {124, 122, Tipo::ropaM, 1, {kClothes[1]}, kWholeCircle, kTwoColours},
    {125, 122, Tipo::ropaM, 2, {kClothes[2]}, kWholeCircle, kTwoColours},
    {126, 122, Tipo::ropaM, 3, {kClothes[3]}, kWholeCircle},
    {127, 122, Tipo::ropaM, 4, {kClothes[4]}},
    {128, 122, Tipo::ropaM, 5, {kClothes[5]}, kWholeCircle, kTwoColours},
    {129, 122, Tipo::ropaM, 6, {kClothes[6]}, kWholeCircle},
    {130, 122, Tipo::ropaM, 7, {kClothes[7]}, kWholeCircle, kTwoColours},
    {131, 122, Tipo::ropaM, 9, {kClothes[9]}, kWholeCircle},
    {132, 122, Tipo::ropaM, 8, {kClothes[8]}},
};
// clang-format on

// The entries of the colour list that a try-on opens with, where they are not just the first.
struct OpeningColours {
  Tipo tipo;
  // An index into the offer's colours, not a colour. It must lie within the list of each offer of
  // this tipo that has colours, as opening reads it with a checked at.
  int first;
  // Left out when only the first colour is set; opening then passes 0 for the second.
  std::optional<int> second;
};
// Worked through the lists: sombreros open with hues -180 and 0, ropaH with -180 and 0, ropaM with
// -180 and -100, and lentes with 0. Eyes open with entry 4, the free one. The lists of sombrerosM
// differ by row, so entry 4 is hue 0 in row 1 but 81 in row 3.
constexpr OpeningColours kOpenings[]{{Tipo::sombreros, 0, 4}, {Tipo::sombrerosM, 0, 4}, {Tipo::ropaM, 0, 4},
                                     {Tipo::ropaH, 0, 9},     {Tipo::lentes, 9},        {Tipo::ojos, 4}};

// Clothes have no colours of their own, so the list shows each row in other hues.
constexpr int kSampleHueStep = 70, kSampleContrast = 50;

}  // namespace

Cost Offer::costIn(double colour) const {
  // With one price the colour is not looked up at all. Otherwise it must be a value taken from
  // colours, as doubles are compared exactly: body colour 3 is at position 3 and costs 1500 from
  // level 5. A colour that is not listed gives the position past the end, where at throws.
  return costs.at(hasOnePrice() ? 0 : std::ranges::find(colours, colour) - colours.begin());
}

// Three cases: without colours the item is just its row; a tipo absent from kOpenings, such as
// barbas or cuerpo, takes the first colour; the others take the entries named there. The second
// colour depends on the tipo alone, not on twoColours, so hat 76 also opens with hue 0 as its
// second although the player is given no choice of it.
ClothingItem Offer::opening() const {
  if (colours.empty()) return {tipo, {row}};
  const auto* entries = std::ranges::find(kOpenings, tipo, &OpeningColours::tipo);
  if (entries == std::end(kOpenings)) return {tipo, {row, colours.front()}};
  return {tipo, {row, colours.at(entries->first), entries->second ? colours.at(*entries->second) : 0}};
}

ClothingItem Offer::sample() const {
  // Other kinds are passed on with the row alone, even where the offer has colours.
  if (tipo != Tipo::ropaH && tipo != Tipo::ropaM) return {tipo, {row}};
  // Row 0 gets the hues 0 and 50, row 3 gets 210 and 260. The degrees are not wrapped here: row 9
  // passes 630 and 680 to hueShift.
  return {tipo, {row, hueShift(row * kSampleHueStep), hueShift(row * kSampleHueStep + kSampleContrast)}};
}

// The order is that of the table, not of ids or rows: hat 71 comes after 80, and row 9 of ropaM
// comes before row 8.
const std::vector<Offer>& allOffers() { return kOffers; }

const Offer* findOffer(GoodsId id) {
  // Category ids such as 53 or 51 occur only in the category column, so they are not found and
  // give null.
  const auto found = std::ranges::find(kOffers, id, &Offer::id);
  return found == kOffers.end() ? nullptr : &*found;
}

}  // namespace zorvi
