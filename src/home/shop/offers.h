// The clothing on sale: its prices and the colours that it comes in.
#pragma once

#include <vector>

#include "home/closet/clothing_item.h"
#include "home/shop/goods.h"

namespace zorvi {

// An item of clothing, or the entry for all eye or body colours.
struct Offer {
  GoodsId id = 0, category = 0;
  Tipo tipo = Tipo::barbas;
  int row = 0;
  std::vector<Cost> costs;      // one for all colours, or one for each
  std::vector<double> colours;  // empty when there is no choice
  bool twoColours = false;      // the second part's colour is chosen too

  bool hasOnePrice() const { return costs.size() == 1; }
  Cost costIn(double colour) const;
  // The item in the colours that its try-on opens with.
  ClothingItem opening() const;
  // The item in the colours that its list button shows.
  ClothingItem sample() const;
};

// In the order of the shop's lists.
const std::vector<Offer>& allOffers();
// None for a category or goods.
const Offer* findOffer(GoodsId id);

}  // namespace zorvi
