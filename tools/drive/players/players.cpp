/*
 * Matches the room's name exactly and hands the caller a newly made player to own; a name not
 * listed here gives null, so the result has to be tested before use.
 */
#include "drive/players/players.h"

namespace zorvi {

std::unique_ptr<Player> makePlayer([[maybe_unused]] std::string_view room) {
  if (room == "roomj0_juego") return makeForestPlayer();

  if (room == "roomj3_juego") return makeStationPlayer();

  if (room == "roomj8_juego") return makeThiefPlayer();

  if (room == "roomj9_juego") return makeFlightPlayer();

  if (room == "roomj4_juego") return makeStairsPlayer();

  if (room == "room_j1") return makeArcheryPlayer();

  if (room == "room_j6_juego") return makeCandyPlayer();

  if (room == "roomj7_juego") return makeBubblesPlayer();

  return nullptr;
}

}  // namespace zorvi
