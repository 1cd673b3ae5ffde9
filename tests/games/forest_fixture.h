// The forest run on a prepared record: the frame's tests use it as well as the forest's own.
#pragma once

#include "games/forest/runner.h"
#include "support/record_file.h"
#include "support/saves.h"

namespace zorvi {

inline constexpr RecordFile kForestRecord{"Misionestrampabosque.txt", "cantidadtrampas", "ds_maptrampas"};
inline constexpr int kSlideInFrames = 70;

struct ForestSave {
  RecordFile::Keys record;  // empty for no file
  int monedas = 1500;
  std::uint64_t seed = 1;
  bool developer = false, video = true;
};

class ForestGame : public SavedGame {
 public:
  explicit ForestGame(std::string_view room, const ForestSave& save = {})
      : SavedGame(room, {.monedas = save.monedas}, [&](DriveOptions& options) { prepare(options, save); }) {}

  // What the record's file holds now.
  DataMap record() const { return kForestRecord.read(folder()); }
  double stored(std::string_view key) const { return record().number(key, -999); }

  // Waits for the button to slide in, taps it, and waits for what it opens.
  void press(std::string_view button) {
    step(kSlideInFrames);
    tap(button);
    step(kSlideInFrames);
  }
  Instance& nth(std::string_view kind, int number) {
    return *world().all(kind).find([&](const Instance&) { return number-- == 0; });
  }

  forest::obj0_monitoprincipal& runner() { return *world().first<forest::obj0_monitoprincipal>(); }
  // From here on only the test lays traps.
  void stopPatterns() { world().all("obj0_marcadordistancia").destroy(); }
  // Drops a blade on the runner.
  void crash() {
    world().spawn("obj0_cierracircular", runner().x, runner().y, -8);
    step();
  }
  bool reachCoinScreen() {
    return stepUntil([&] { return count("obj0_botonmoneda") > 0; }, 2000);
  }

 private:
  static void prepare(DriveOptions& options, const ForestSave& save) {
    options.game.seed = save.seed;
    options.game.developer = save.developer;
    options.game.video = save.video;
    kForestRecord.write(options.game.saves, save.record);
  }
};

}  // namespace zorvi
