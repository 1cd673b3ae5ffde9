#include "home/shop/shop_content.h"

namespace zorvi {

void addShop(Content& /*content*/) {}

}  // namespace zorvi
