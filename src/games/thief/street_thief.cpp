/*
 * Moves the thief through four states with one method each: run(), fly(), fall() and surrender().
 * Only run() looks for people to meet, so he robs nobody during a jump. A meeting may score
 * through earn() or change the state, which the next update() acts on. Once a catch has set
 * meatraparon, update() counts to 30, and muerte() then tells the run's controller to end the
 * round.
 */
#include "games/thief/street_thief.h"

#include <utility>

#include "games/thief/forms.h"
#include "games/thief/man.h"
#include "games/thief/policeman.h"
#include "games/thief/sparkle.h"
#include "games/thief/woman.h"

namespace zorvi::thief {
namespace {

constexpr double kRunShownAbove = 6;
constexpr int kWalkingFootsteps = 20, kRunningFootsteps = 15;
constexpr int kStealPace = 5, kLootFrame = 40, kStealEnd = 155;
constexpr int kWatchfulAllowance = 10;
constexpr int kNoticedCoins = 1, kWalletCoins = 2, kPurseCoins = 3, kCrossingCoins = 3;
constexpr double kTakeOffSpeed = 10, kGravity = 0.3, kJumpStretch = 1.5;
constexpr int kJumpCycle = 74;
constexpr double kRunOn = 30, kFastRunOnStep = 1.2, kFallEnd = 55;
constexpr int kSurrenderEnd = 19;
constexpr int kEndCountdown = 30;

}  // namespace

void obj8_monitoladron::create() {
  setScale(0.5);
  animate("caminando2", 6);
  for (const char* gait : {"caminando2", "corriendo2"}) {
    for (const char* act : {"robando", "saltando", "atrapado", "atrapado2"})
      skeleton().setMix(gait, act, 0.2);
  }
  skeleton().setMix("robando", "atrapado", 0.2);
  skeleton().setMix("caminando2", "corriendo2", 0.2);
  skeleton().setMix("corriendo2", "caminando2", 1);

  const auto gear = dsMisionquendal.emplace(game(), thiefRecordForm()).selectedGear();
  if (gear) backpack_ = kBackpacks.at(*gear);
  skeleton().setAttachment("bone8", backpack_.bag);
  skeleton().setAttachment("bone9", backpack_.strap);
}

void obj8_monitoladron::update() {
  if (!meatraparon)
    spawn<obj8_burbujasroja>(x - 10, y - 80 + random().real(-7, 7), depth + 1, backpack_.trail);
  ++conteo_correr;
  // The counter runs on while there are no footsteps, so after a landing the first one sounds on
  // the update after pace() sets an interval again.
  if (tiempocorrer && conteo_correr >= *tiempocorrer) {
    audio().play("sound_j8_corriendo");
    conteo_correr = 0;
  }
  if (state_ != State::running) tiempocorrer.reset();

  switch (state_) {
    case State::running:
      run();
      break;
    case State::jumping:
      fly();
      break;
    case State::caught:
      fall();
      break;
    case State::held:
      surrender();
      break;
  }
  if (meatraparon && !muerte()) ++conteomuerte2;
}

void obj8_monitoladron::draw(Canvas& canvas) {
  // Walkers at his depth come first, then the trail, then he himself, so that he lies over both.
  for (const PasserBy& walker : all<PasserBy>()) {
    if (walker.behindThief()) walker.drawFigure(canvas);
  }
  obj8_burbujasroja::drawTrail(canvas, world());
  drawOnStreet(canvas, *this);
}

bool obj8_monitoladron::muerte() const { return conteomuerte2 >= kEndCountdown; }

// Does not look at the state, so the caller must see that he is running; it would lift a caught
// thief too.
void obj8_monitoladron::jump() {
  state_ = State::jumping;
  salto = -kTakeOffSpeed;
  audio().play("sound_j8_saltar");
}

void obj8_monitoladron::seize() {
  state_ = State::caught;
  encarcelado = true;
}

void obj8_monitoladron::run() {
  x += speed_;
  pace();
  if (!stealing_.empty()) animateTheft();
  if (auto* man = all<obj8_victimahombre>().hit(shape().moved({kManReach, 0}))) meet(*man);
  if (auto* sign = all<obj8_senhal>().hit(shape())) meet(*sign);
  if (auto* woman = all<obj8_mujer>().hit(shape().moved({kWomanReach, 0}))) meet(*woman);
}

// Slows down under a finger and speeds up without one. Between walk and run he keeps his gait.
void obj8_monitoladron::pace() {
  const bool caminando = input().touch().held;
  // Six updates under a finger take him from 7 to 4.6, the first speed below 5, and two more to
  // the floor of 3.8.
  speed_ = std::clamp(speed_ + (caminando ? -kSpeedStep : kSpeedStep), kWalkingSpeed, kRunningSpeed);
  // The steal animation keeps the skeleton until it ends; only the speed goes on changing.
  if (!stealing_.empty()) return;
  if (caminando && below(speed_, kQuietSpeed)) {
    tiempocorrer = kWalkingFootsteps;
    animate("caminando2", 12);
  } else if (!caminando && above(speed_, kRunShownAbove)) {
    tiempocorrer = kRunningFootsteps;
    animate("corriendo2", 15);
  }
}

void obj8_monitoladron::animateTheft() {
  if (pelicularobar == 0) {
    audio().play("sound_j8_robar");
    audio().play("sound_chocomonedas");
  }
  animate("robando", animationSpeed);
  setFrame(pelicularobar);
  pelicularobar += kStealPace;
  // Steps of 5 reach the loot frame on the 8th call and the end on the 31st. From frame 40 the
  // attachments are set on every call, so loot added late in a running animation shows as well.
  if (pelicularobar >= kLootFrame) {
    for (const Loot& loot : stealing_) skeleton().setAttachment(loot.slot, loot.attachment);
  }
  if (pelicularobar >= kStealEnd) {
    stealing_.clear();
    pelicularobar = 0;
  }
}

void obj8_monitoladron::fly() {
  moveBy({kJumpStretch * speed_, salto});
  salto += kGravity;
  // On the 67th update the speed reaches 10.1 while he is still 6.7 above the street. Without
  // setting y back, that gap would grow with every jump.
  if (atLeast(salto, kTakeOffSpeed)) {
    state_ = State::running;
    y = kStreetLine;
  }
  animate("saltando", 1);
  setFrame(peliculasaltando);
  peliculasaltando = (peliculasaltando + 1) % kJumpCycle;
}

// He runs on a little, then falls and stays down.
void obj8_monitoladron::fall() {
  meatraparon = true;
  if (skeleton().playing("atrapado")) {
    if (frame() >= kFallEnd) animationSpeed = 0;
    return;
  }
  // speed_ no longer changes in this state. At 7 he falls after about 25 updates, at walking speed
  // after 30.
  conteo_parado += above(speed_, kQuietSpeed) ? kFastRunOnStep : 1;
  if (below(conteo_parado, kRunOn)) {
    x += speed_;
    return;
  }
  animate("atrapado", 10);
  audio().play("sound_j8_caerse");
  audio().play("sound_vozmonito");
}

void obj8_monitoladron::surrender() {
  // meatraparon also marks that the surrender has begun, so the sounds play once.
  if (!meatraparon) {
    meatraparon = true;
    animate("atrapado2", 1);
    audio().play("sound_j8_Brundo");
    audio().play("sound_vozmonito");
  }
  setFrame(peliculaatrapar2);
  if (peliculaatrapar2 < kSurrenderEnd) ++peliculaatrapar2;
}

void obj8_monitoladron::meet(obj8_victimahombre& man) {
  using Guard = obj8_victimahombre::Guard;
  if (man.perseguir() || (man.ocupado() && man.sepuederobar() != Guard::down)) return;
  // Only the first try at a wallet can pay.
  const auto pickPocket = [&](int coins) {
    // The wallet is marked even when nothing is paid, so a try on a watchful man uses it up.
    if (std::exchange(man.robarunavez, true)) return;
    stealing_.push_back({"bone37", "billetera"});
    if (coins > 0) earn(coins, man.random_sombrero.tally);
  };

  switch (man.sepuederobar()) {
    case Guard::down:
      pickPocket(kWalletCoins);
      man.trip();
      break;
    case Guard::suspicious:
      audio().play("sound_j8_hombre");
      pickPocket(kNoticedCoins);
      man.notice();
      break;
    case Guard::watchful:
      if (conteo_robar2 == 0) audio().play("sound_j8_hombre");
      // The count is not reset between men: nine touching updates in the whole run are let go, and
      // the tenth gets him caught.
      if (++conteo_robar2 < kWatchfulAllowance) return pickPocket(0);
      man.grab();
      state_ = State::caught;
      break;
  }
}

void obj8_monitoladron::meet(obj8_senhal& sign) {
  if (above(speed_, kQuietSpeed)) {
    state_ = State::held;
    sign.miPadre->grab();
  }
  // He can touch the light for many updates; the flag keeps it to one payment per sign.
  if (!std::exchange(sign.unavezBrundo, true)) earn(kCrossingCoins, Tally::Brundo);
}

void obj8_monitoladron::meet(obj8_mujer& woman) {
  if (woman.robar1vez()) return;
  if (woman.sepuederobarmujer2()) {
    stealing_.push_back({"cartera", "cartera"});
    earn(kPurseCoins, woman.random_pelo.tally);
    woman.trip();
  } else {
    audio().play("sound_j8_mujer");
    woman.grab();
    state_ = State::caught;
    // Set here rather than left to fall(), so that the countdown starts in this same update.
    meatraparon = true;
  }
}

// Scores a point, and adds it to the record's total at once.
void obj8_monitoladron::earn(int coins, Tally tally) {
  ++pasos2;
  ganomonedas += coins;
  // One index serves the tallies and the keys, so the enum and kTallyKeys must keep the same
  // order: Brundo is 8 in both.
  ++tallies.at(std::size_t(tally));
  dsMisionquendal->add(kTallyKeys.at(std::size_t(tally)), 1);
}

void obj8_monitoladron::animate(std::string_view animation, double speed) {
  // Callers ask for their animation on update after update; without this check it would start over
  // each time.
  if (skeleton().playing(animation)) return;
  skeleton().play(animation);
  animationSpeed = speed;
}

}  // namespace zorvi::thief
