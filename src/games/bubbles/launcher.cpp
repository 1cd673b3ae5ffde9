/*
 * Runs the launcher from aiming to landing. While the player aims, the launcher traces a new guide
 * in every draw; on release it shoots along the guide of the draw before, and the queue moves up
 * by one colour. The shot flies its own path but carries the guide's cell, where it either breaks
 * with its neighbours or becomes a hanging ball.
 */
#include "games/bubbles/launcher.h"

#include <set>

#include "games/bubbles/control.h"
#include "games/bubbles/effects.h"

namespace zorvi::bubbles {
namespace {

constexpr double kAtRest = 90, kShotReach = 23;
constexpr int kStepsPerFrame = 5;

void drawGuide(const Canvas& canvas, const Sprite& beam, const Guide& guide) {
  canvas.draw("spr_j7_circulo", {.x = guide.cell.x, .y = guide.cell.y});
  for (std::size_t i = 1; i < guide.points.size(); ++i) {
    const Vec2 from = guide.points[i - 1], to = guide.points[i];
    // The beam is stretched to span the leg: a leg of 300 with a sprite 100 wide gets an xscale of
    // 3.
    canvas.draw(beam, {.x = from.x,
                       .y = from.y,
                       .xscale = distance(from, to) / beam->width(),
                       .yscale = 0.5,
                       .angle = direction(from, to)});
  }
}

}  // namespace

void obj7_b2::update() {
  ++angle;
  if (!tap_.poll(*this)) return;
  Marble& next = *first<obj7_b1>();
  const int own = colour();
  setColour(next.colour());
  next.setColour(own);
}

void obj7_flecha::draw(Canvas& canvas) {
  obj7_control& control = *first<obj7_control>();
  // The check for hanging balls also guards shoot, which picks the new colour from those on the
  // board and needs at least one.
  if (guide_ && input().touch().released && !control.Perder && all<obj7_bola>().any()) shoot(*guide_);
  // New rows come before the guide is traced, so that it never shows a cell that they have filled.
  control.addRowsIfDue();

  guide_.reset();
  if (control.apretando) {
    guide_ = Obstacles(world()).trace(position(), aimAngle(control.dir));
    drawGuide(canvas, game().assets().sprite("spr_j7_luz"), *guide_);
  }
  angle = guide_ ? guide_->dirfinal : kAtRest;
  canvas.draw(*this);
}

void obj7_flecha::shoot(const Guide& guide) {
  std::set<int> arrIndex;
  for (const obj7_bola& ball : all<obj7_bola>()) arrIndex.insert(ball.colour());

  Marble &next = *first<obj7_b1>(), &second = *first<obj7_b2>(), &third = *first<obj7_b3>();
  audio().play("sound_j7_tirarBola");
  spawn<obj7_bolaLanzada>(x, y, depth - 3, next.colour(), guide);
  // Colours move up from the front, so each ball is read before it is overwritten.
  next.setColour(second.colour());
  second.setColour(third.colour());
  third.setColour(random().pick(arrIndex));
  ++first<obj7_control>()->conteoClicks;
}

void obj7_bolaLanzada::update() {
  ++angle;
  const Obstacles obstacles(world());
  // The ball covers 25 pixels a frame, but contact is tested before each step of 5, so that it
  // cannot leap over a ball.
  for (int i = 0; i < kStepsPerFrame; ++i) {
    if (obstacles.near(flight_.at, kShotReach)) return settle();
    flight_.advance();
    if (flight_.inward() != 0) flight_.bounce(flight_.inward());
  }
  moveTo(flight_.at);
}

void obj7_bolaLanzada::settle() {
  // The move comes first, because the shatter and the new ball take their place from the shot.
  moveTo(cell_);
  bool destruir = false;
  for (obj7_bola* ball : Grid(world()).around(cell_)) {
    // One neighbour of the same colour is enough to break the shot; a power ball breaks it
    // whatever its colour.
    if (ball->colour() == colour()) ball->markWithItsColour();
    if (ball->power()) ball->destruir = true;
    destruir = destruir || ball->colour() == colour() || ball->power();
  }
  if (destruir) {
    shatter(*this);
    obj7_control& control = *first<obj7_control>();
    ++control.cantBonus;
    ++control.sonarRomper;
  } else {
    spawn<obj7_bola>(x, y, depth + 1, colour()).setPower(false);
  }
  destroy();
}

void obj7_bolaLanzada::draw(Canvas& canvas) {
  drawBody(canvas, kLooseShadow);
  drawHighlight(canvas);
}

}  // namespace zorvi::bubbles
