// What eating and drinking do to the pet.
#pragma once

#include <string_view>

#include "core/player/save_maps.h"

namespace zorvi {

class obj_monito;

// A pet that is full and as round as it can get takes no more food. It never refuses a potion.
bool refuses(const obj_monito& pet, SaveMap stock);

// Gives the pet one item of the food or the potion stock.
void scrDarComida(obj_monito& pet, SaveMap stock, std::string_view key);

}  // namespace zorvi
