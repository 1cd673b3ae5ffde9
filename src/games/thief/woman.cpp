/*
 * Moves a woman along the street and plays the pose of her current state on each update. Callers
 * change that state with trip() or grab(); from there update() alone leads on, from a stumble back
 * to walking and from a catch to standing still. While her timer exists, its frame sets both her
 * sign and the answer of sepuederobarmujer2().
 */
#include "games/thief/woman.h"

#include "games/thief/street_thief.h"

namespace zorvi::thief {
namespace {

constexpr double kWalkingSpeed = 2.5;
constexpr double kStumblePace = 3, kCatchPace = 2, kActEnd = 120;
constexpr Vec2 kSignsAt{0, -150}, kDialAt{0, -70};

constexpr std::array kHair{Headwear{"pelo", Tally::mujernegro}, Headwear{"pelo2", Tally::mujeramarillo},
                           Headwear{"pelo3", Tally::mujerrojo}, Headwear{"pelo4", Tally::mujercafe}};

}  // namespace

void obj8_mujer::create() {
  growUp();
  velocidad = kWalkingSpeed;
  random_pelo = random().pick(kHair);
  skeleton().setAttachment("bone5", random_pelo.attachment);
  skeleton().setMix("caminando", "atrapando", 0.1);

  loading = spawnAs<VictimTimer>("obj8_gif3", x, y, depth - 1, kDialAt);
  // A random start keeps women who appear together from raising their signs in step.
  loading->setFrame(random().real(0, 60));
  atento = spawn("obj8_x", x, y, depth - 1);
  atento->setScale(0.4);
}

void obj8_mujer::update() {
  x += velocidad;
  switch (acto) {
    case State::walking:
      pose(*this, "caminando", stride());
      break;
    case State::stumbling:
      pose(*this, "tropezando", pelicula_ += kStumblePace);
      if (pelicula_ >= kActEnd) acto = State::walking;
      break;
    case State::catching:
      // From frame 0 this takes 60 updates, during which she still moves; the thief is jailed only
      // as it ends.
      pose(*this, "atrapando", pelicula_ += kCatchPace);
      if (pelicula_ < kActEnd) break;
      acto = State::holding;
      velocidad = animationSpeed = 0;
      first<obj8_monitoladron>()->encarcelado = true;
      break;
    case State::holding:
      break;
  }
  if (loading) showSign();
}

void obj8_mujer::trip() {
  dropSigns();
  skeleton().setAttachment("cartera", "invisible");
  robbed_ = true;
  acto = State::stumbling;
}

void obj8_mujer::grab() {
  dropSigns();
  acto = State::catching;
}

void obj8_mujer::showSign() {
  // Both bounds count as alert: frames 20 and 52 show the sign, 19.9 does not.
  free_ = loading->frame() < kAlertFrom || loading->frame() > kAlertTo;
  atento->alpha = free_ ? 0 : 1;
  loading->moveTo(position() + kSignsAt);
  atento->moveTo(position() + kSignsAt);
}

}  // namespace zorvi::thief
