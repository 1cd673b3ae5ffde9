/*
 * Flies the player and settles what it meets. In a frame RiderMotion moves first; then suitcases,
 * cart sides, lids and the floor are tested against its box, and the motion is told to bounce or
 * crash. A bounce adds one to the score and raises the record's totals at once, while the bests of
 * the run are written only after death. The flame is a separate instance that follows the rider.
 */
#include "games/station/rider.h"

#include "core/inicial.h"
#include "games/frame/broom.h"
#include "games/frame/run_camera.h"
#include "games/station/carts.h"
#include "games/station/trains.h"

namespace zorvi::station {
namespace {

constexpr int kComplaintFrames = 60;
constexpr Vec2 kBroomOffset{-10, -10}, kFlameOffset{-45, -10};

// The flame at the broom's tail. It dies down once the rider has.
class obj3_explosion : public Instance {
 public:
  explicit obj3_explosion(obj3_monitoprincipal& rider) : rider_(rider) {}

  void create() override {
    setScale(0.7);
    animationSpeed = 4;
    angle = 90;
  }
  void update() override {
    moveTo(rider_->position() + kFlameOffset);
    angle = rider_->angle + 90;
    if (rider_->motion().murio()) alpha = std::max(alpha - 0.01, 0.0);
  }

 private:
  Handle<obj3_monitoprincipal> rider_;
};

// The first of some lids or zones that a box meets and that has not been used up.
template <class T>
T* freshAt(const Instances<T>& targets, const Shape& box) {
  return targets.find([&](const T& target) { return !target.used() && target.meets(box); });
}

}  // namespace

void obj3_monitoprincipal::ContactSound::hear(Audio& audio, bool touchingNow) {
  if (touchingNow && !touching) audio.play(sound);
  touching = touchingNow;
}

void obj3_monitoprincipal::create() {
  setSprite(inicial(*this).MonitoSprite());
  setScale(0.9);
  record_.emplace(game(), recordForm());
  bestBeforeRun_ = record_->best();
  motion_ = RiderMotion(position(), record_->selectedGear());
  spawn<obj3_explosion>(x, y, -4, *this);
  spawnAs<Broom>("obj3_escoba", x, y, -3, *this, kBroomOffset, record_->selectedGear(), "obj3_burbujasroja");
}

void obj3_monitoprincipal::update() {
  if (input().key(letterKey('L')).pressed) record_->startNewMissions();
  motion_.fly();
  moveTo(motion_.position());
  floorSound_.hear(audio(), motion_.onFloor());
  if (input().touch().pressed) motion_.dive();
  meetSuitcases();
  meetCartSides();
  meetLids();
  // Comes after the other contacts, so that a crash while touching the floor is fatal in the same
  // frame.
  motion_.meetFloor();
  if (motion_.murio()) {
    saveBests();
  } else {
    // Climbing at -15 gives an angle of 15, and falling at 15 one of -15. After death the last
    // tilt stays.
    angle = -motion_.impulsoy();
  }
  meetCoins();
}

void obj3_monitoprincipal::meetSuitcases() {
  const auto tops = all<obj3_colisionverde>();
  suitcaseSound_.hear(audio(), tops.hit(motion_.box()) != nullptr);
  CartZone* top = freshAt(tops, motion_.box());
  // The sound above also plays for a used zone or after a crash; the bounce needs a fresh zone and
  // a rider that has not crashed.
  if (!top || motion_.crashed()) return;
  top->trigger(obj3_carritotobin::Act::bouncedOn);
  first<RunCamera>()->shake();
  motion_.bounceOnSuitcase();
  ++pasos2_;
  count(top->cart().micolor().suitcaseCounter);
  count(top->cart().mipersonaje() == Person::man ? "mago" : "maga");
}

void obj3_monitoprincipal::meetCartSides() {
  if (CartZone* side = freshAt(all<obj3_colisionroja>(), motion_.box())) {
    // The first crash alone is heard and starts the complaint, but a cart met later still topples.
    if (!motion_.crashed()) {
      audio().play("sound_j3_maletascaen");
      first<RunCamera>()->shake();
      conteo_queja_ = kComplaintFrames;
    }
    side->trigger(obj3_carritotobin::Act::toppling);
    motion_.crash();
  }
  // Set to 60, the count drops to 59 in the same call, so the voice comes 59 frames after the
  // crash.
  if (conteo_queja_ > 0 && --conteo_queja_ == 0) audio().play("sound_vozmonito");
}

void obj3_monitoprincipal::meetLids() {
  const auto lids = all<obj3_carritotapa>();
  lidSound_.hear(audio(), lids.hit(motion_.box()) != nullptr);
  obj3_carritotapa* lid = freshAt(lids, motion_.box());
  // A crashed rider still bounces on a lid, but its next contact with the floor remains the last.
  if (!lid) return;
  lid->bounce();
  first<RunCamera>()->shakeFromStart();
  motion_.bounceOnLid();
  ++pasos2_;
  count(lid->micolor().lidCounter);
}

void obj3_monitoprincipal::meetCoins() {
  coinSounds_.step(audio());
  Instance* coin = all("obj3_moneda").hit(motion_.box());
  if (!coin) return;
  coin->destroy();
  ++ganomonedas_;
  coinSounds_.add();
}

void obj3_monitoprincipal::count(const char* counter) {
  ++counted_[counter];
  record_->add(counter, 1);
}

// A best of one run is kept only while a mission on the board asks for it.
void obj3_monitoprincipal::saveBests() {
  for (int slot = 0; slot < kMissionSlots; ++slot) {
    const Mission& mission = record_->mission(slot);
    // The best run has its own key, the counter plus "2": maga holds the total, and maga2 the best
    // run.
    if (mission.counted == Counted::bestRun) record_->raise(mission.counter + "2", counted_[mission.counter]);
  }
  if (pasos2_ <= record_->best()) return;
  record_->update([&](DataMap& map) {
    // Measured against the best from before the run, because this method is called in every frame
    // after death and the stored best may have risen by then: 40 before and 52 now gives 12.
    map.set("sumarecord", pasos2_ - bestBeforeRun_);
    map.set("Mejorrecord", pasos2_);
  });
}

void addRider(Content& content) {
  content.addKinds({
      {"obj3_monitoprincipal", "", "", behaviour<obj3_monitoprincipal>()},
      {"obj3_explosion", "", "spr_j3_explosion", behaviour<obj3_explosion>()},
      {"obj3_escoba"},
      {"obj3_burbujasroja"},
  });
}

}  // namespace zorvi::station
