// What a player's finger does in the kitchen and the bath.
#pragma once

#include "home/pet/pet.h"
#include "support/saves.h"

namespace zorvi {

inline obj_monito& petOf(Driver& game) { return *game.world().first<obj_monito>(); }

// Carries whatever lies at a point to the pet's mouth, and leaves the finger there.
inline void carryToMouth(Driver& game, Vec2 from) {
  constexpr int kSteps = 8;
  game.hand().down(from);
  game.step();
  for (int i = 1; i <= kSteps; ++i) {
    const Vec2 mouth = petOf(game).mouthPoint() - game.world().view();
    game.hand().move(from + (mouth - from) * i / kSteps);
    game.step();
  }
}

inline void lift(Driver& game) {
  game.hand().up();
  game.step();
}

inline void feed(Driver& game) {
  carryToMouth(game, game.screenPoint(game.one("objComida")));
  lift(game);
}

// Waits until the pet is idle and the next item has faded in.
inline void waitForAppetite(Driver& game) {
  game.step(40);
  ASSERT_TRUE(game.stepUntil([&] { return petOf(game).accion == PetAction::idle; }, 600));
}

// Takes whatever lies at a point and rubs it to and fro over the pet's head, a stroke a frame.
inline void rub(Driver& game, Vec2 from, int frames, double stroke = 40) {
  game.hand().down(from);
  game.step();
  for (int i = 0; i < frames; ++i) {
    game.hand().move({230 + i % 2 * stroke, 420});
    game.step();
  }
  lift(game);
}

}  // namespace zorvi
