// The way back through the rooms, and the way the screen is turned.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvi {

class Game;

// The back-key map: the room one level up. The bedroom and the intro have none.
std::optional<std::string_view> ds_rooms(std::string_view room);
// What the back key and the home buttons do.
void goUpOneLevel(Game& game);

enum class Orientation : std::uint8_t { vertical, horizontal };

// Turns the screen and the overlay, unless they stand that way already.
void scrRotarVentana(Game& game, Orientation wanted);

}  // namespace zorvi
