// The level-up badge (`objSubirNivel`) and its fireworks.
#pragma once

namespace zorvi {

class Canvas;
class Game;
struct Content;

// Shows the badge, unless it is showing.
void showLevelUp(Game& game);
// Draws the badge and the fireworks, for the instance that draws the screen's overlay.
void drawLevelUp(Game& game, const Canvas& canvas);

void addLevelUp(Content& content);

}  // namespace zorvi
