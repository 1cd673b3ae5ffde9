/*
 * Plays a man through his walk and his answers to the thief. update() moves him, runs the step for
 * his state, then his sign, and last the hand-over of a caught thief. The thief's code reads his
 * guard and answers with trip(), notice() or grab(). After notice() he stumbles, chases and, if he
 * reaches the thief, pounces. Trips, gestures and the hand-over are optional counters that run
 * alongside the states.
 */
#include "games/thief/man.h"

#include "games/frame/townsman.h"
#include "games/thief/street_thief.h"

namespace zorvi::thief {
namespace {

constexpr double kWalkingSpeed = 2.25, kChaseAcceleration = 0.1, kChaseSpeed = 6;
constexpr double kChaseReach = 20;
constexpr int kHeadStart = 30, kHandOverDelay = 5;
constexpr int kGestureEvery = 240, kGestureEnd = 160;
constexpr double kTripPace = 3, kTripEnd = 126;
constexpr double kStumblePace = 2.5, kStumbleEnd = 100;
constexpr double kPouncePace = 1.5, kPounceEnd = 54;
constexpr int kArms = 1;  // their animation track
constexpr Vec2 kTimerAt{1, -130}, kSignAt{5, -150}, kDialAt{-1, -90};

constexpr std::array kHats{
    Headwear{"sombrero2", Tally::hombregris}, Headwear{"sombrero3", Tally::hombrenegro},
    Headwear{"sombrero4", Tally::hombrecafe}, Headwear{"sombrero5", Tally::hombreazul}};

}  // namespace

void obj8_victimahombre::create() {
  growUp();
  velocidad = kWalkingSpeed;
  // A random start spreads the gestures, so that men who appear together do not make them
  // together.
  conteo_random_telefono = random().integer(0, kGestureEvery - 1);
  skeleton().setMix("caminandobrazos", "comiendo", 0.3);
  dress();
  makeSigns();
}

void obj8_victimahombre::dress() {
  dressTownsman(skeleton(), random());
  random_sombrero = random().pick(kHats);
  skeleton().setAttachment("sombrero3", random_sombrero.attachment);
}

void obj8_victimahombre::makeSigns() {
  loading = spawnAs<VictimTimer>("obj8_loading", x, y, depth - 1, kDialAt);
  loading->setScale(0.8);
  loading->setFrame(wrap(random().real(0, 100), loading->frameCount()));
  loading->animationSpeed = random().integer(1, 3);
  atento = spawn("obj8_atento", x, y, depth - 1);
}

// These are separate tests in the order of the states, not an else chain, so a man who changes
// state also takes the first step of the next one in the same update.
void obj8_victimahombre::update() {
  if (state_ != State::stopped) x += velocidad;
  if (state_ == State::walking) walk();
  if (state_ == State::robbed) stumble();
  if (state_ == State::chasing) chase();
  if (state_ == State::catching) pounce();
  if (loading) showSign();
  if (handOver_) handOver();
}

void obj8_victimahombre::trip() {
  dropSigns();
  skeleton().setAttachment("bone18", "invisible");
  if (!tropezon_) tropezon_ = 0;
}

// Unlike the other two answers, this leaves the signs up; stumble() drops them when it ends.
void obj8_victimahombre::notice() {
  skeleton().setAttachment("bone18", "invisible");
  state_ = State::robbed;
  frames_ = 0;
}

void obj8_victimahombre::grab() {
  dropSigns();
  state_ = State::catching;
  frames_ = 0;
}

void obj8_victimahombre::walk() {
  const double step = stride();
  // The trip is posed for 42 updates, up to frame 126; the 43rd would give 129 and ends it. He
  // keeps walking on meanwhile, as it is not a state.
  if (tropezon_ && ++*tropezon_ * kTripPace > kTripEnd) tropezon_.reset();
  if (tropezon_) {
    pose(*this, "tropezon", *tropezon_ * kTripPace);
  } else {
    pose(*this, "caminando", step);
  }

  if (++conteo_random_telefono >= kGestureEvery) {
    conteo_random_telefono = 0;
    gesture_ = 0;
  }
  if (gesture_ && ++*gesture_ > kGestureEnd) gesture_.reset();
  if (gesture_) {
    pose(*this, "comiendo", *gesture_, kArms);
  } else {
    pose(*this, "caminandobrazos", step, kArms);
  }
}

void obj8_victimahombre::stumble() {
  const double frame = ++frames_ * kStumblePace;
  pose(*this, "tropezon2", frame);
  pose(*this, "tropezonbrazos", frame, kArms);
  // Reached on the 40th update, as 40 times 2.5 is 100.
  if (frame < kStumbleEnd) return;
  dropSigns();
  state_ = State::chasing;
  frames_ = 0;
}

void obj8_victimahombre::chase() {
  // From 2.25 he gains 0.1 an update and ends at 6.05, the first value not below the limit.
  if (below(velocidad, kChaseSpeed)) velocidad += kChaseAcceleration;
  const double step = stride();
  pose(*this, "corriendo", step);
  pose(*this, "corriendobrazos", step, kArms);

  const auto* thief = first<obj8_monitoladron>();
  // For the first 29 updates he cannot catch anyone. After that his shape is tested 20 pixels
  // ahead of where he stands.
  if (++frames_ < kHeadStart || !thief->meets(shape().moved({kChaseReach, 0}))) return;
  // With the thief already jailed he just stops, without a pounce or a hand-over.
  if (thief->encarcelado) return stop();
  grab();
  handOver_ = 0;
}

void obj8_victimahombre::pounce() {
  const double frame = ++frames_ * kPouncePace;
  pose(*this, "atrapando", frame);
  pose(*this, "atrapandobrazos", frame, kArms);
  if (frame < kPounceEnd) return;
  stop();
  if (!handOver_) handOver_ = 0;
}

void obj8_victimahombre::stop() {
  state_ = State::stopped;
  animationSpeed = 0;
}

// The update that starts the count also runs this, so the thief is seized four updates later.
void obj8_victimahombre::handOver() {
  if (++*handOver_ < kHandOverDelay) return;
  first<obj8_monitoladron>()->seize();
  handOver_.reset();
}

// His guard follows the sign as the player last saw it, one frame behind the timer.
void obj8_victimahombre::showSign() {
  guard_ = atento->alpha == 0 ? Guard::down : showing_;
  const bool hidden = loading->frame() >= kHiddenFrom && loading->frame() <= kHiddenTo;
  // The picture changes only on the first hidden frame, in the same call that makes the sign
  // invisible, so the swap is not seen. Showing the sign again makes the next change due.
  if (hidden && nextPictureDue_) {
    showing_ = showing_ == Guard::watchful ? Guard::suspicious : Guard::watchful;
    atento->setSprite(showing_ == Guard::watchful ? "spr_j8_atento" : "spr_j8_atento2");
  }
  nextPictureDue_ = !hidden;
  atento->alpha = hidden ? 0 : 1;
  loading->moveTo(position() + kTimerAt);
  atento->moveTo(position() + kSignAt);
}

}  // namespace zorvi::thief
