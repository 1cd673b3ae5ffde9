// The coin counter (`obj_moneda`) and the coins that fly into it. They only show what the wallet has done,
// and are drawn by whichever instance draws the screen's overlay.
#pragma once

#include "platform/game.h"

namespace zorvi {

// Shows a counter until the room ends. Call it before the payment that it is to show.
void showCoinCounter(Game& game);
// Shows a counter for four seconds, or gives the one that is there four seconds more. Call it before too.
void showTemporaryCoinCounter(Game& game);
// Sets the counter rolling toward the wallet: after a purchase.
void rollCoinCounter(Game& game);

// Adds coins to the wallet, with a burst of them from an overlay point. The first to land starts the roll.
void payCoins(Game& game, int coins, Vec2 from);

// Draws the counter and advances its roll: call it once a frame.
void drawCoinCounter(Game& game, const Canvas& canvas);
void drawFlyingCoins(Game& game, const Canvas& canvas);
// As the home rooms show them.
void drawGlowingFlyingCoins(Game& game, const Canvas& canvas);
// The counter, then the flying coins.
void drawCoins(Game& game, const Canvas& canvas);

void addCoinKinds(Content& content);

}  // namespace zorvi
