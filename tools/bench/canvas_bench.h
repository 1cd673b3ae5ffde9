#pragma once

#include <string>
#include <vector>

#include "platform/game.h"

namespace zorvi::bench {

inline constexpr int kLayers = 4, kSprites = 200;

// A game of one room that draws so many blended full-screen layers and 48-pixel sprites from an atlas.
Content layersAndSprites();

// The median milliseconds of a game's next frames, each drawn and waited for.
double timeFrames(Game& game, int frames);

// What a shell script prints when given these arguments. Throws if it fails.
std::string outputOf(const std::string& script, const std::vector<std::string>& arguments);

// The milliseconds that `program LAYERS SPRITES` prints for the same load on bare OpenGL.
double timeFloor(const std::string& program);

}  // namespace zorvi::bench
