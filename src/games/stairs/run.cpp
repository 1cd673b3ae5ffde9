/*
 * Runs one climb from the first wall set to the final panel. Each frame the controller sees to the
 * ending, tends the hall, judges a tap, lets the staircase grow and gives the camera its target.
 * The pet reports coins and a fall by writing to the public members. A missed step and a fall both
 * end the run through the same flag, and the score goes to the record when the ending says so.
 */
#include "games/stairs/run.h"

#include "core/text.h"
#include "games/frame/pieces.h"
#include "games/stairs/camera.h"
#include "games/stairs/climber.h"

namespace zorvi::stairs {
namespace {

constexpr double kPerfectWithin = 10, kGoodWithin = 25, kGoodSag = 6;
constexpr int kLongestCombo = 5;
constexpr double kCulledBelowCamera = 2000;
constexpr double kPopupDepth = -20;

const RecordForm kRecord{
    .file = "Mejorpuntuacion3.txt", .section = "records3", .key = "ds_mapRecords3", .bestKey = "record3"};

// The amount is read from the controller when the function is called, so coins gathered up to then
// count. It needs a controller in the world.
const EndingForm kEnding{
    .dark = "obj4_fondonegro",
    .panel = "obj4_fondomonedas",
    .retry = "obj4_botonmoneda2",
    .reward = "obj4_botonmoneda",
    .pile = "obj4_montonmonedas",
    .shine = "obj4_brillomonedas",
    .panelAt = {240, 427},
    .retryY = 116,
    .retryClick = Click::never,
    .rewardForm = {.amount =
                       [](Game& game) { return game.world().first<obj4_creadorobjetos>()->ganomonedas; },
                   .burstAt = {240, 427},
                   .tap = {.touches = 1, .click = Click::never}},
};

// The stars of a perfect fix, and the points that its combo adds.
class obj4_bonus : public HallPiece {
 public:
  explicit obj4_bonus(int bonus) : bonus_(bonus) {}
  void create() override { setScale(kStepScale); }
  void update() override {
    y -= 0.1;
    // Gone after about 50 frames, in which it rises some 5 px.
    alpha -= 0.02;
    if (atMost(alpha, 0)) destroy();
  }
  void draw(Canvas& canvas) override {
    HallPiece::draw(canvas);
    // The first perfect fix in a row adds nothing extra and shows the stars alone.
    if (bonus_ == 0) return;
    const TextLook look{.x = x,
                        .y = y - 50,
                        .font = Font::font1,
                        .scale = 0.25,
                        .xscale = kWideView,
                        .colour = kYellow,
                        .alpha = alpha};
    canvas.draw("spr_j4_placa",
                {.x = look.x, .y = look.y, .scale = kStepScale, .xscale = kWideView, .alpha = alpha});
    canvas.text("+" + std::to_string(bonus_), look);
  }

 private:
  int bonus_;
};

}  // namespace

obj4_creadorobjetos::obj4_creadorobjetos() : ending_(kEnding) {}

void obj4_creadorobjetos::create() {
  record_.emplace(game(), kRecord);
  makeWallSet(world(), distanciaparedes_++);
}

void obj4_creadorobjetos::update() {
  // The ending is given the old best, and only then is the record raised. A miss judged further
  // down gets here on the next frame.
  if (murio && ending_.step(world(), record_->best(), pasos4)) {
    record_->raiseBest(pasos4);
    crearmuriounavez_ = true;
  }
  auto& camera = *first<obj4_camara>();
  tendHall(camera.y);
  if (input().touch().pressed) judgeTap();
  // Comes after the tap, so that if a fix has used up the stair, a new segment can supply the next
  // step before the camera looks for it.
  staircase_.grow(world(), first<obj4_monitoprincipal>()->y);
  // Until the first point the camera keeps its starting height, and without an active step it
  // keeps its last target.
  if (pasos4 > 0 && staircase_.active()) camera.mireja = staircase_.active();
}

void obj4_creadorobjetos::tendHall(double cameraHeight) {
  // Makes at most one set a frame. With one set made the next is due at 620, with two at 0, with
  // three at -620, which keeps the walls ahead of the camera.
  if (cameraHeight <= kStorey * (2 - distanciaparedes_)) makeWallSet(world(), distanciaparedes_++);
  for (Instance& piece : all("obj4_padreobjetos")) {
    if (piece.y > cameraHeight + kCulledBelowCamera) piece.destroy();
  }
}

void obj4_creadorobjetos::judgeTap() {
  obj4_rejaclara* step = staircase_.active();
  if (!step) return;
  const double error = std::abs(step->offset());
  // An error under 10 is perfect, from 10 to under 25 good, and from 25 on it ends the run.
  if (atLeast(error, kGoodWithin)) {
    step->miss();
    murio = true;
    return;
  }
  audio().play("sound_j3_tapa");
  if (below(error, kPerfectWithin)) {
    // Takes the step out of the queue and wakes the next one, so the popup below uses the pointer
    // fetched earlier and not active().
    staircase_.fixActive(0);
    // Five perfect fixes bring 1, 2, 3, 4 and 5 points, 15 in all, and each further one 5. A good
    // fix brings 1 and starts the row afresh.
    seguido_ = std::min(seguido_ + 1, kLongestCombo);
    pasos4 += seguido_;
    spawn<obj4_bonus>(step->x, step->y, kPopupDepth, seguido_ - 1);
  } else {
    staircase_.fixActive(kGoodSag);
    seguido_ = 0;
    ++pasos4;
  }
}

void obj4_creadorobjetos::drawOverlay(Canvas& canvas) {
  const ScorePlate plate{.at = {240, 30},
                         .colour = kWhite,
                         .picture = "spr_j4_marquito",
                         .bestColour = crearmuriounavez_ ? kLightYellow : kWhite};
  plate.draw(canvas, record_->best(), pasos4);
}

void addRun(Content& content) {
  content.addKinds({
      {"obj4_creadorobjetos", "", "", behaviour<obj4_creadorobjetos>()},
      {"obj4_monitoprincipal", "", "", behaviour<obj4_monitoprincipal>()},
      {"obj4_camara", "", "", behaviour<obj4_camara>()},
      {"obj4_bonus", "", "spr_j4_estrellas", behaviour<obj4_bonus>()},
  });
  addRunEnding(content, kEnding);
  markRecordFile(content, kRecord);
  // The pet stands before the camera in the list because the camera's create() looks it up.
  content.addRoom({.name = "roomj4_juego",
                   .placements = {{"audio_juegos"},
                                  {"obj4_cielo", 0, 0, 400},
                                  {"obj4_creadorobjetos", 0, 0, -1000},
                                  {"obj4_monitoprincipal", 100, kPetPlacedHeight, 0},
                                  {"obj4_camara", 0, 0, -2000}},
                   .background = kInk});
}

}  // namespace zorvi::stairs
