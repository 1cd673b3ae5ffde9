// The moonlit glade: its camera, fireflies, lights and scenery.
#pragma once

#include "platform/game.h"

namespace zorvi::archery {

// Creates the camera, far enough back to see an object at this x, with the fireflies and the water.
void setUpScene(World& world, double farthest);

// What the play room holds besides its controller and the pet.
std::vector<Placement> gladeScenery();

void addScene(Content& content);

}  // namespace zorvi::archery
