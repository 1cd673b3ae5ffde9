/*
 * Controls one flight from its opening to its ending. create lays the first stretch and spawns the
 * flyer and the life bar; each update then removes what lies behind the camera and lays more
 * ahead. The flyer reports back through two public fields, raising the score in pasos2 and setting
 * murio when the run is over. From then on the ending is stepped in each frame, while the world
 * goes on being laid.
 */
#include "games/flight/run.h"

#include "games/flight/company.h"
#include "games/flight/flyer.h"
#include "games/flight/hoop.h"
#include "games/flight/record.h"
#include "games/frame/pieces.h"
#include "games/frame/run_camera.h"

namespace zorvi::flight {
namespace {

constexpr Vec2 kLifeBarAt{269, 20};
constexpr ScorePlate kScorePlate{.at = {427, 52}, .colour = kWhite, .picture = "spr_j9_marquito"};

const CameraForm kCamera{
    .follows = "obj9_monitoprincipal", .firstShakePhase = 180, .dibujo = "NADA", .keyRewindsShake = false};

const EndingForm kEnding{
    .mapPrefix = "obj9_",
    .mapPicture = "spr_j9_mapa",
    .dark = "obj9_fondomuerte",
    .panel = "obj9_fondomoneda",
    .retry = "obj9_botonmoneda2",
    .reward = "obj9_botonmoneda1",
    .pile = "obj9_montonmonedas2",
    .shine = "obj9_botonbrillo",
    .shineY = -10,
    .rewardForm = {.amount =
                       [](Game& game) { return game.world().first<obj9_monitoprincipal>()->ganomonedas(); }},
};

}  // namespace

// addRun registers the ending's content from this same form, so the names agree.
obj9_creadorobjetos::obj9_creadorobjetos() : ending_(kEnding) {}

void obj9_creadorobjetos::create() {
  scenery_.open(world());
  FlightCourse::open(world());
  spawn<obj9_monitoprincipal>(300, 100, kFlyingDepth);
  spawn("obj9_glimbo", -1000, 100, -16);
  spawn("obj9_barravida", kLifeBarAt.x, kLifeBarAt.y, -20);
  // The fill lies one depth nearer than the bar's frame, so it shows on top.
  spawn("obj9_barravida2", kLifeBarAt.x, kLifeBarAt.y, -21);
  mejor_record2_ = Record(game(), kRecord).best();
}

void obj9_creadorobjetos::update() {
  const double cameraX = first<RunCamera>()->x;
  cullBehind(world(), "obj9_padreobjetos", cameraX);
  // The ending is not stepped before the run is over. When its step returns true, the score is
  // offered to the record and the best is read back, so the plate shows the stored value.
  if (murio && ending_.step(world(), mejor_record2_, pasos2)) {
    Record record(game(), kRecord);
    record.raiseBest(pasos2);
    mejor_record2_ = record.best();
  }
  scenery_.extend(game(), cameraX);
  course_.extend(game(), cameraX);
  keepRivalsComing(game(), cameraX);
}

void obj9_creadorobjetos::drawOverlay(Canvas& canvas) { kScorePlate.draw(canvas, mejor_record2_, pasos2); }

void addRun(Content& content) {
  content.addKinds({
      {"obj9_camara", "", "", behaviour<RunCamera>(kCamera)},
      {"obj9_creadorobjetos", "", "", behaviour<obj9_creadorobjetos>()},
      {"obj9_padreobjetos"},
      {"obj9_moneda", "obj9_padreobjetos", "spr_j9_moneda"},
  });
  addFlightScenery(content);
  addHoops(content);
  addFlyer(content);
  addCompany(content);
  addRunEnding(content, kEnding);
  content.addRoom({"roomj9_juego", {{"audio_juegos"}, {"obj9_camara"}, {"obj9_creadorobjetos", 0, 0, -100}}});
}

}  // namespace zorvi::flight
