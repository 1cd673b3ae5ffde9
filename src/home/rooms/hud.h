// The needs bars and the level badge at the top of every home room.
#pragma once

namespace zorvi {

class Canvas;
class Game;
struct Content;

void showBars(Game& game);
void drawBars(Game& game, const Canvas& canvas);

void addBars(Content& content);

}  // namespace zorvi
