// The automatic players, one for each game.
#pragma once

#include "drive/player.h"

namespace zorvi {

std::unique_ptr<Player> makeForestPlayer();
std::unique_ptr<Player> makeStationPlayer();
std::unique_ptr<Player> makeThiefPlayer();
std::unique_ptr<Player> makeFlightPlayer();
std::unique_ptr<Player> makeStairsPlayer();
std::unique_ptr<Player> makeArcheryPlayer();
std::unique_ptr<Player> makeCandyPlayer();
std::unique_ptr<Player> makeBubblesPlayer();

}  // namespace zorvi
