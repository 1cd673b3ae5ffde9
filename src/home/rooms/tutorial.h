// The first run: the gift box, then a hand that leads through the kitchen and the bath and back to bed.
#pragma once

namespace zorvi {

class Game;
struct Content;

// Puts the tutorial's pieces for its present stage into the room that has just been furnished.
void setUpTutorial(Game& game);
// Call once a frame: moves the hand on, and says whether this frame's touches pass it. Without a hand they
// do.
bool guideTutorial(Game& game);

void addTutorial(Content& content);

}  // namespace zorvi
