#pragma once

#include "games/frame/menu_form.h"

namespace zorvi {

// Adds the kinds of a menu's shop button and gear shop.
void addGearShop(Content& content, const ShopForm& form);

}  // namespace zorvi
