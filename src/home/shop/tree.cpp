#include "home/shop/tree.h"

#include <map>

#include "home/closet/thumbnails.h"
#include "home/shop/offers.h"

namespace zorvi {
namespace {

// The lists of categories. Every other list holds the goods or offers that name it as their category.
const std::map<GoodsId, std::vector<GoodsId>> kBranches{
    {kTopLevel, {51, 50, 52, 239}},
    {51, {111, 63, 122, 81, 87, 88, 92, 103, 104, 53, 70}},
    {52, {133, 149, 165, 176, 187, 192, 207, 220}},
};

// What a category's picture shows: two things side by side, and perhaps a third before them.
const std::map<GoodsId, std::vector<GoodsId>> kSamples{
    {51, {72, 114, 124}},    // clothing
    {50, {230, 235, 234}},   // soaps
    {52, {177, 195, 162}},   // food
    {239, {242, 243, 241}},  // potions
    {133, {139, 141, 137}},  // bread and breakfast
    {149, {150, 136, 162}},  // snacks and hot meals
    {165, {166, 172, 167}},  // sweets
    {176, {186, 183, 177}},  // fruit
    {187, {188, 189, 190}},  // drinks
    {192, {196, 195, 194}},  // cakes and ices
    {207, {208, 212, 210}},  // rice and food from the sea
    {220, {225, 221, 222}},  // vegetables
    {53, {54, 56}},          // beards
    {63, {66}},              // necklaces
    {70, {72, 74}},          // men's hats
    {81, {82, 84}},          // glasses
    {88, {89}},              // eyelashes
    {92, {96}},              // men's clothes
    {104, {107, 108}},       // costumes
    {111, {112, 114}},       // women's hats
    {122, {126}},            // women's clothes
};

// Entries of the colour list, for the pictures of the eye and body colours.
constexpr std::array kSampleColours{1, 6};

// Where one, two or three samples stand, in fractions of the frame.
const std::vector<std::vector<Rect>> kArrangements{
    {{0, 0, 1, 1}},
    {{0, 0, 0.76, 0.64}, {0.24, 0.36, 1, 1}},
    {{0, 0, 0.58, 0.66}, {0.42, 0, 1, 0.66}, {0.14, 0.32, 0.86, 1}},
};

// Goods are drawn to this size, so that they keep their proportions to one another.
constexpr double kGoodsSize = 80;

Rect partOf(const Rect& frame, const Rect& fractions) {
  return Rect::sized(frame.left + fractions.left * frame.width(), frame.top + fractions.top * frame.height(),
                     fractions.width() * frame.width(), fractions.height() * frame.height());
}

// An entry for colours shows two of them.
void drawOffer(Game& game, const Canvas& canvas, const Offer& offer, const Rect& frame) {
  if (offer.hasOnePrice()) return drawClothing(game, canvas, offer.sample(), frame);
  for (std::size_t i = 0; i < kSampleColours.size(); ++i) {
    const ClothingItem item{offer.tipo, {offer.row, offer.colours.at(kSampleColours[i])}};
    drawClothing(game, canvas, item, partOf(frame, kArrangements.at(kSampleColours.size() - 1)[i]));
  }
}

}  // namespace

std::vector<GoodsId> childrenOf(GoodsId id) {
  if (kBranches.contains(id)) return kBranches.at(id);
  std::vector<GoodsId> children;
  for (const Goods& goods : allGoods()) {
    if (goods.category == id) children.push_back(goods.id);
  }
  for (const Offer& offer : allOffers()) {
    if (offer.category == id) children.push_back(offer.id);
  }
  return children;
}

void drawGoodsPicture(Game& game, const Canvas& canvas, GoodsId id, const Rect& frame) {
  if (const Goods* goods = findGoods(id)) {
    const double scale = std::min(frame.width(), frame.height()) / kGoodsSize;
    canvas.draw(goods->key, {.x = frame.centre().x, .y = frame.centre().y, .scale = scale});
  } else if (const Offer* offer = findOffer(id)) {
    drawOffer(game, canvas, *offer, frame);
  } else {
    const std::vector<GoodsId>& samples = kSamples.at(id);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      drawGoodsPicture(game, canvas, samples[i], partOf(frame, kArrangements.at(samples.size() - 1)[i]));
    }
  }
}

}  // namespace zorvi
