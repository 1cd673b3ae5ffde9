/*
 * Builds the play room and steps a run from start to finish. In each frame the controller lays
 * what comes ahead, removes what lies behind the camera, and counts the score while the runner
 * lives. The runner raises murio when it touches a trap; the controller sees this, saves the run,
 * throws a burst of stars and then hides the runner, stepping the ending all the while. The camera
 * asks the nearest ground-striking trap whether to shake.
 */
#include "games/forest/run.h"

#include "games/forest/patterns.h"
#include "games/forest/runner.h"
#include "games/forest/scenery.h"
#include "games/forest/traps.h"
#include "games/frame/ending.h"
#include "games/frame/pieces.h"
#include "games/frame/run_camera.h"

namespace zorvi::forest {
namespace {

// A pattern ends at most 2100 px ahead of where it is laid. The next one begins about 1500 + 1000
// = 2500 px from there, so two patterns do not overlap.
constexpr double kFirstMarker = 800, kNextMarker = 1500;  // ahead of the runner
constexpr int kFramesPerPoint = 30, kDevelopersFramesPerPoint = 15;
constexpr int kBurstFrames = 3, kStarsPerBurstFrame = 16;
constexpr double kShakesWithin = 700;

const EndingForm kEnding{
    .mapPrefix = "obj0_",
    .mapPicture = "spr_j0_mapa",
    .dark = "obj0_fondonegro",
    .panel = "obj0_fondomoneda",
    .retry = "obj0_botonmoneda2",
    .reward = "obj0_botonmoneda",
    .pile = "obj0_montonmoneda1",
    .shine = "obj0_brillo",
    .shineFrom = kDropIn,
    .rewardForm = {.amount =
                       [](Game& game) {
                         // The runner is hidden at the end of a run, not destroyed, so its coins
                         // can still be read here.
                         return game.world().first<obj0_monitoprincipal>()->gananciamonedas;
                       }},
};

// Follows the runner, and shakes when the trap nearest to it strikes the ground.
class obj0_camara : public RunCamera {
 public:
  obj0_camara() : RunCamera({.follows = "obj0_monitoprincipal", .dibujo = "NADA"}) {}

 private:
  void steer() override {
    const Vec2 runner = first<obj0_monitoprincipal>()->position();
    auto* trap = dynamic_cast<Trap*>(all("obj0_movimientocamara").nearest(runner));
    // shakesNow() uses up the blow, so it is asked last: a trap 700 px away or farther keeps its
    // blow unspent.
    if (trap && distance(trap->position(), runner) < kShakesWithin && trap->shakesNow()) shake();
  }
};

// The run's controller: it lays forest, coins and traps ahead of the runner, keeps the score and ends the
// run.
class obj0_creadorobjetos : public Instance {
 public:
  void create() override {
    random().reseed();
    runner_ = first<obj0_monitoprincipal>();
    camera_ = first<obj0_camara>();
    mejorrecord_ = Record(game(), recordForm()).best();
    Scenery::layOpening(world());
    layMarker(kFirstMarker);
  }

  void update() override {
    if (runner_->murio) endRun();
    scenery_.layAhead(game(), camera_->x);
    cullBehind(world(), "obj0_padreobjetos", camera_->x);
    if (game().developer()) game().debug(std::to_string(world().all().count()) + " instances");
    if (coinRows_.due(camera_->x)) layCoins();
    layTraps();
    if (!runner_->murio) countScore();
  }

  void drawOverlay(Canvas& canvas) override { ScorePlate{}.draw(canvas, mejorrecord_, pasos_); }

 private:
  void layMarker(double ahead) { spawn("obj0_marcadordistancia", runner_->x + ahead, 300, runner_->depth); }

  void layCoins() {
    const int coins = random().integer(1, 4);
    for (int i = 0; i < coins; ++i) spawn("obj0_moneda", runner_->x + 1000 + 50 * i, 330, -5);
  }

  // A pattern is drawn when the runner reaches the marker, and laid in the next frame.
  void layTraps() {
    // Taking the pattern empties combinacion_, so it is laid once. After the opening, markers are
    // laid only here, which keeps them to one at a time.
    if (const auto pattern = std::exchange(combinacion_, std::nullopt)) {
      layPattern(game(), *pattern, runner_->x);
      layMarker(kNextMarker);
    }
    if (Instance* marker = all("obj0_marcadordistancia").hit(*runner_)) {
      marker->destroy();
      combinacion_ = random().integer(0, kPatternCount - 1);
    }
  }

  void countScore() {
    // The limit can drop in mid-count. With 20 frames counted, pressing space gives the point at
    // once, because the count need only reach the limit, not equal it.
    if (++conteo_pasos_ < (input().key(Key::space).held ? kDevelopersFramesPerPoint : kFramesPerPoint))
      return;
    conteo_pasos_ = 0;
    ++pasos_;
  }

  // Called in every frame once murio is set. Frames 1 to 3 throw 16 stars each, 48 in all; the
  // third also stops the camera. From the fourth on, the runner is invisible and yamurio halts it.
  void endRun() {
    // Saved in the first frame only, as add() would otherwise count the same traps again.
    if (++framesOver_ == 1) saveRun();
    if (framesOver_ <= kBurstFrames) {
      for (int i = 0; i < kStarsPerBurstFrame; ++i) spawn("obj0_muerte", runner_->x, runner_->y, -10);
    } else {
      runner_->alpha = 0;
      runner_->yamurio = true;
    }
    if (framesOver_ == kBurstFrames) {
      spawn("obj0_muerte2", runner_->x, runner_->y, -5);
      camera_->following = false;
    }
    ending_.step(world(), mejorrecord_, pasos_);
  }

  void saveRun() {
    Record record(game(), recordForm());
    record.raiseBest(pasos_);
    for (std::size_t kind = 0; kind < kTrapCounters.size(); ++kind) {
      const std::string counter = kTrapCounters.at(kind);
      // After a run past four balls, "bola" grows by 4, and "bola2" becomes 4 if it was lower.
      record.add(counter, runner_->passed.at(kind));
      record.raise(counter + "2", runner_->passed.at(kind));
    }
  }

  Handle<obj0_monitoprincipal> runner_;
  Handle<obj0_camara> camera_;
  Scenery scenery_;
  Spawner coinRows_{1600};
  std::optional<int> combinacion_;
  int pasos_ = 0, conteo_pasos_ = 0;
  int mejorrecord_ = 0;  // from before this run
  int framesOver_ = 0;
  RunEnding ending_{kEnding};
};

}  // namespace

void addRun(Content& content) {
  content.addKinds({
      {"obj0_monitoprincipal", "", "", behaviour<obj0_monitoprincipal>()},
      {"obj0_camara", "", "", behaviour<obj0_camara>()},
      {"obj0_creadorobjetos", "", "", behaviour<obj0_creadorobjetos>()},
      {"obj0_marcadordistancia", "", "spr_j0_linea"},
  });
  addRunEnding(content, kEnding);
  content.addRoom({"roomj0_juego",
                   {{"audio_juegos"},
                    {"obj0_monitoprincipal", 300, 300, -6},
                    {"obj0_camara", 0, 0, -100},
                    {"obj0_creadorobjetos", 0, 0, -6}}});
}

}  // namespace zorvi::forest
