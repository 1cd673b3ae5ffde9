// The food, potions and soaps on sale.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorvi {

// Names what a list button stands for: a category, goods or an item of clothing.
using GoodsId = int;

// The coins that a thing costs, and the level from which it is sold.
struct Cost {
  int price = 0, level = 0;
};

// The stock that bought goods go into.
enum class GoodsKind : std::uint8_t { food, potion, soap };

struct Goods {
  GoodsId id = 0, category = 0;
  GoodsKind kind = GoodsKind::food;
  std::string key;  // its picture, and its key in the stock
  Cost cost;
};

// In the order of the shop's lists.
const std::vector<Goods>& allGoods();
// None for a category or clothing.
const Goods* findGoods(GoodsId id);

}  // namespace zorvi
