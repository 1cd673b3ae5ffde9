/*
 * Keeps the goods as lists of price tiers and flattens them into one vector of Goods, in table
 * order. A thing takes its category and kind from its list, its cost from its tier and its picture
 * from its position in the tier. The vector is built on the first call of allGoods and never
 * changed afterwards, so the pointers that findGoods returns stay valid until the program ends.
 */
#include "home/shop/goods.h"

#include <algorithm>

namespace zorvi {
namespace {

// Goods of one list that cost the same. Their pictures are numbered on from `firstSprite`.
struct Tier {
  // The order counts, not the value: in {136, 162, 163, 164} from 155, 136 gets sprite155 and 162
  // gets sprite156. Since that name is also the stock key, moving an id within its tier changes
  // which stored stock belongs to it.
  std::vector<GoodsId> ids;
  // Need not run on from the tier above: among the potions 330 is followed by 329, then 327.
  int firstSprite;
  Cost cost;
};

struct GoodsList {
  // An id of its own that is absent from the tiers' ids, so findGoods does not find it.
  GoodsId category;
  GoodsKind kind;
  std::vector<Tier> tiers;
};

// clang-format off
const std::vector<GoodsList> kLists = {
    {133, GoodsKind::food, {  // bread and breakfast
        {{134, 135, 137, 138}, 129, {30, 1}},
        {{139, 140, 141, 142}, 133, {60, 5}},
        {{143, 144, 145},      137, {100, 10}},
        {{146, 147, 148},      140, {150, 15}}}},
    {149, GoodsKind::food, {  // snacks and hot meals
        {{150, 151, 152, 153}, 143, {30, 1}},
        {{154, 155, 156, 157}, 147, {60, 5}},
        {{158, 159, 160, 161}, 151, {100, 10}},
        {{136, 162, 163, 164}, 155, {150, 15}}}},
    {165, GoodsKind::food, {  // sweets
        {{166, 167, 168},      159, {30, 1}},
        {{169, 170, 171},      162, {60, 5}},
        {{172, 173},           165, {80, 10}},
        {{174, 175},           167, {150, 15}}}},
    {176, GoodsKind::food, {  // fruit
        {{177, 178, 179},      169, {30, 1}},
        {{180, 181, 182},      172, {60, 5}},
        {{183, 184, 185},      175, {80, 10}},
        {{186},                178, {100, 15}}}},
    {187, GoodsKind::food, {  // drinks
        {{188},                179, {100, 1}},
        {{189},                180, {150, 5}},
        {{190},                181, {200, 15}},
        {{191},                182, {250, 20}}}},
    {192, GoodsKind::food, {  // cakes and ices
        {{193, 194, 195},      183, {30, 1}},
        {{196, 197, 198},      186, {60, 5}},
        {{199, 200, 201},      189, {100, 10}},
        {{202, 203, 204},      192, {150, 15}},
        {{205, 206},           195, {200, 20}}}},
    {207, GoodsKind::food, {  // rice and food from the sea
        {{208, 209, 210, 211}, 197, {150, 10}},
        {{212, 213, 214, 215}, 201, {200, 15}},
        {{216, 217, 218, 219}, 205, {250, 20}}}},
    {220, GoodsKind::food, {  // vegetables
        {{221, 222, 223},      209, {30, 1}},
        {{224, 225},           212, {50, 5}},
        {{226, 227},           214, {60, 5}},
        {{228},                216, {60, 10}},
        {{229},                217, {100, 10}}}},
    {50, GoodsKind::soap, {
        {{230, 231, 232, 233}, 305, {1500, 20}},
        {{234},                309, {0, 0}},
        {{235, 236, 237, 238}, 310, {1500, 20}}}},
    {239, GoodsKind::potion, {
        {{240},                330, {60, 0}},
        {{241},                329, {100, 0}},
        {{242, 243},           327, {200, 0}},
        {{244},                331, {990, 0}}}},
};
// clang-format on

std::vector<Goods> listGoods() {
  std::vector<Goods> goods;
  for (const GoodsList& list : kLists) {
    for (const Tier& tier : list.tiers) {
      // Starts afresh for each tier and goes up by one per id: 134, 135, 137 and 138 from 129
      // become sprite129 to sprite132, although 136 is left out.
      int sprite = tier.firstSprite;
      for (const GoodsId id : tier.ids) {
        goods.push_back({id, list.category, list.kind, "sprite" + std::to_string(sprite++), tier.cost});
      }
    }
  }
  return goods;
}

}  // namespace

const std::vector<Goods>& allGoods() {
  // Built from kLists, so the first call must come after this file's start-up initialisation.
  static const std::vector<Goods> goods = listGoods();
  return goods;
}

const Goods* findGoods(GoodsId id) {
  // A linear search by id. The end of the vector means that the id is a category or clothing, and
  // becomes null.
  const auto found = std::ranges::find(allGoods(), id, &Goods::id);
  return found == allGoods().end() ? nullptr : &*found;
}

}  // namespace zorvi
