// A game at an archery stage, for the tests of that game and of the frame that it stands on.
#pragma once

#include <vector>

#include "games/archery/control.h"
#include "games/archery/form.h"
#include "games/levels/stages.h"
#include "support/saves.h"

namespace zorvi {

class ArcheryGame : public SavedGame {
 public:
  // Stands in the menu once its pieces have settled, with these stars stored from stage 1 on.
  explicit ArcheryGame(const std::vector<int>& stars = {}, std::uint64_t seed = 1, bool video = true)
      : SavedGame("room_juegos", {}, [&](DriveOptions& options) {
          options.game.seed = seed;
          options.game.video = video;
        }) {
    for (int stage = 1; stage <= int(stars.size()); ++stage) {
      StageStars(game(), *archery::levelForm().stages).record(stage, stars[stage - 1]);
    }
    enter("room_j1_menu");
    step(120);
  }

  int& stage() { return etapa(game(), *archery::levelForm().stages); }
  // Goes to a stage, passed or not.
  void play(int number) {
    stage() = number;
    enter("room_j1");
  }
  archery::obj1_Control& control() { return *world().first<archery::obj1_Control>(); }

  // Drags back from the middle of the screen and lets go.
  void shoot(double angle, double pull) {
    const Vec2 anchor{427, 240};
    drag(anchor, anchor - towards(angle, pull));
  }
  // Shoots every arrow into the water, and waits for the loss.
  void lose() {
    while (control().flechas > 0) shoot(0, 60);
    step(120);
  }
  // What the stars file holds for a stage; -1 for no such key.
  int storedStars(int number) const {
    return Storage(folder().path())
        .file("savej1.dat")
        .map("Guardados", "save")
        .integer(std::to_string(number), -1, 0, 3);
  }
};

}  // namespace zorvi
