#pragma once

#include <string>

namespace zorvi {
class World;
}

namespace zorvi::archery {

// Creates the objects of a stage, and the back plates of its boards.
void etapasj1(World& world, int stage);

// The x of the stage's farthest object, which sets the bow and the camera. Ask before anything has moved.
double farthestX(const World& world);

// The objects that are left, written as rows of the stage table: a developer aid.
std::string exportStage(const World& world);

}  // namespace zorvi::archery
