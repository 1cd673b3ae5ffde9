/*
 * Creates, pops and draws the balls of the bubble shooter. A pop takes two steps: something sets
 * `destruir`, and the ball's own update then passes the mark on, counts the ball for the
 * controller, throws its shards and destroys it. A chain thus travels from neighbour to neighbour
 * through their updates. The balls turn off their own drawing and leave it to the controller to
 * call the draw methods in layers.
 */
#include "games/bubbles/ball.h"

#include "games/bubbles/control.h"
#include "games/bubbles/effects.h"
#include "games/bubbles/grid.h"

namespace zorvi::bubbles {
namespace {

// One ball in so many is of each sort.
constexpr int kShimmerOdds = 3, kPowerOdds = 20, kCoinOdds = 10;
constexpr double kGridShadow = 0.4, kShimmerSpeed = 0.1;
// How many times the ball's angle each frame of `spr_j7_efecto` is turned.
constexpr std::array<double, 5> kPowerLayerTurns{1, 2, -2, -3, 1};
// The coin sits on the rim, so that the ball's mark still shows.
constexpr Vec2 kCoinOffset{-11, 10};
constexpr int kCoinFaceOn = 19;
constexpr Colour kCyan{0, 255, 255};

}  // namespace

void Marble::create() {
  drawsItself = false;
  angle = random().real(0, 360);
}

// The colour is read before the picture changes and put back after it, so it outlasts the change
// in either direction.
void Marble::setPower(bool power) {
  const int kept = colour();  // the power ball's picture has fewer frames
  power_ = power;
  setSprite(power ? "spr_j7_efecto" : "spr_j7_bola");
  setColour(kept);
}

// `shadow` counts only for a plain ball; a power ball gets a cyan glow instead.
void Marble::drawBody(const Canvas& canvas, double shadow) const {
  if (!power_) {
    canvas.draw(*this);
    canvas.draw("spr_j7_sombra", {.x = x, .y = y + 1, .scale = xscale, .alpha = shadow});
    return;
  }
  // Frame 0 gets the first turn, frame 1 the second, and so on: at an angle of 10 the layers stand
  // at 10, 20, -20, -30 and 10 degrees.
  double layer = 0;
  for (const double turn : kPowerLayerTurns) {
    canvas.draw(sprite(), {.x = x, .y = y, .angle = angle * turn, .frame = layer++});
  }
  canvas.additive().draw("spr_j7_circulo", {.x = x, .y = y, .angle = angle, .tint = kCyan});
}

void Marble::drawHighlight(const Canvas& canvas) const {
  const Vec2 at = position() + Vec2{8, -11} * xscale;
  canvas.draw("spr_j7_reflejo",
              {.x = at.x, .y = at.y, .scale = xscale, .xscale = 0.8, .yscale = 0.6, .angle = -30});
}

void obj7_bola::create() {
  Marble::create();
  const auto oneIn = [this](int odds) { return random().integer(1, odds) == 1; };
  imagen_ = random().integer(0, frameCount() - 1);
  tenerBrillo_ = oneIn(kShimmerOdds);
  setPower(oneIn(kPowerOdds));
  miMoneda = oneIn(kCoinOdds);
}

void obj7_bola::update() {
  ++angle;
  if (!destruir) return;
  // A power ball takes its neighbours whatever their colour. A plain ball with `destruir` alone,
  // as a blast leaves it, pops without spreading.
  if (power()) {
    blowUpNeighbours();
  } else if (porColor_) {
    markItsColour();
  }
  ++first<obj7_control>()->cantBonus;
  shatter(*this);
  destroy();
}

// Power balls are passed over although they keep a colour, so a colour chain does not set them
// off.
void obj7_bola::markItsColour() const {
  for (obj7_bola* other : Grid(world()).around(position())) {
    if (!other->power() && other->colour() == colour()) other->markWithItsColour();
  }
}

void obj7_bola::blowUpNeighbours() const {
  audio().play("sound_j7_poder");
  for (obj7_bola* other : Grid(world()).around(position())) {
    spawn("obj7_efecto", other->x, other->y, other->depth - 1);
    other->destruir = true;
  }
}

// drop() also ends in destroy(), so a coin counts whether its ball pops or falls.
void obj7_bola::destroyed() {
  if (miMoneda) ++first<obj7_control>()->cantMonedas;
}

void obj7_bola::drawInGrid(const Canvas& canvas) {
  // This adds to the turn in update(): with one draw a frame, the layers turn by 2, 4, -4, -6 and
  // 2 degrees a frame.
  if (power()) ++angle;
  drawBody(canvas, kGridShadow);
  if (power() || !tenerBrillo_) return;
  canvas.draw("spr_j7_luzBola", {.x = x, .y = y, .frame = imagen_, .alpha = 0.5});
  imagen_ = wrap(imagen_ + kShimmerSpeed, frameCount());
}

void obj7_bola::drawCoin(const Canvas& canvas) const {
  if (miMoneda)
    canvas.draw("spr_moneda",
                {.x = x + kCoinOffset.x, .y = y + kCoinOffset.y, .scale = 0.35, .frame = kCoinFaceOn});
}

// The angle is copied after the spawn because create() gives the new ball a random one. With
// colour and power kept too, the ball looks the same as it starts to fall.
void obj7_bola::drop() {
  auto& falling = spawn<obj7_caer>(x, y, depth, colour());
  falling.setPower(power());
  falling.angle = angle;
  destroy();
}

void obj7_caer::update() { fall(*this, vly_); }

}  // namespace zorvi::bubbles
