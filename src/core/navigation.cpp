/*
 * Finds the room above the current one and turns the window or device together with the overlay.
 * Going up does nothing when the map gives no room. The orientation last asked for is kept in the
 * game's state, so asking for the same one again returns early.
 */
#include "core/navigation.h"

#include <array>

#include "platform/game.h"

namespace zorvi {
namespace {

constexpr std::array<std::string_view, 5> kHomeRooms{"room_ventas", "room_banho", "room_cocina",
                                                     "room_juegos", "room_closet"};

struct GameRooms {
  std::string_view menu, play;
};
constexpr std::array<GameRooms, 8> kGameRooms{{
    {"room_j1_menu", "room_j1"},
    {"room_j6_menu", "room_j6_juego"},
    {"roomj7_menu", "roomj7_juego"},
    {"roomj3_menu", "roomj3_juego"},
    {"roomj0_menu", "roomj0_juego"},
    {"roomj4_menu", "roomj4_juego"},
    {"roomj8_menu", "roomj8_juego"},
    {"roomj9_menu", "roomj9_juego"},
}};

struct Screen {
  Orientation rotacionVentana = Orientation::vertical;
};

}  // namespace

std::optional<std::string_view> ds_rooms(std::string_view room) {
  for (const std::string_view home : kHomeRooms) {
    if (room == home) return "room_dormitorio";
  }
  // A play room leads to its menu and the menu to room_juegos, so room_j1 is three steps from the
  // bedroom.
  for (const GameRooms& rooms : kGameRooms) {
    if (room == rooms.menu) return "room_juegos";
    if (room == rooms.play) return rooms.menu;
  }
  return std::nullopt;
}

void goUpOneLevel(Game& game) {
  if (const auto above = ds_rooms(game.world().room())) game.world().goTo(*above);
}

void scrRotarVentana(Game& game, Orientation wanted) {
  Orientation& held = game.state<Screen>().rotacionVentana;
  if (held == wanted) return;
  held = wanted;

  const bool vertical = wanted == Orientation::vertical;
  const Size size = vertical ? kPortrait : kLandscape;
  Device& device = game.device();
  if (device.kind == DeviceKind::desktop) {
    device.setWindowShape(size);
  } else if (vertical) {
    device.GirarPortrait();
  } else {
    device.GirarLandscape();
  }
  // A desktop window is reshaped and other devices are rotated, but the overlay has to take the
  // new size either way.
  game.world().setOverlay(size);
}

}  // namespace zorvi
