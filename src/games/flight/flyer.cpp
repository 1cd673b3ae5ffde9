/*
 * Flies the player's pet and keeps its shield glow. Each update tests for balls, steers, moves
 * forward, looks for hoops and coins, and then places the shield at the new position. A hoop
 * lights the shield, starts the boost and brings a point and life; the shield's alpha alone tells
 * whether a ball can hurt. Hoops and the end of the run are reported to the controller, so that
 * must be in the room.
 */
#include "games/flight/flyer.h"

#include "core/inicial.h"
#include "games/flight/hoop.h"
#include "games/flight/life_bar.h"
#include "games/flight/record.h"
#include "games/flight/run.h"

namespace zorvi::flight {
namespace {

constexpr double kSpeed = 5, kPlainBoost = 10;
constexpr double kKnockedSpin = 10, kTiltPerSpeed = -2;
constexpr Vec2 kBroomOffset{-6, -3}, kShieldOffset{65, -10};
constexpr double kBroomDepth = -2;

// The glow ahead of the flyer. It bursts the balls that it meets, and fades more slowly on a better broom.
class obj9_escudo : public Instance {
 public:
  // With the plain boost of 10 the glow loses 0.05 a frame and lasts 20 frames; with a top boost
  // of 14 it loses 0.034 and lasts 30. The boost must stay below 22.5, or the glow would no longer
  // fade.
  explicit obj9_escudo(double topBoost) : vlAlpha_(0.05 - 0.004 * (topBoost - kPlainBoost)) {}

  void create() override { alpha = 0; }
  void update() override {
    // A glow that has gone out must not go on bursting balls.
    if (atMost(alpha, 0)) return;
    alpha = std::max(0.0, alpha - vlAlpha_);
    for (Instance& ball : all("obj9_padrebolas")) {
      if (meets(ball)) ball.destroy();
    }
  }
  void draw(Canvas& canvas) override { canvas.additive().draw(*this); }

 private:
  double vlAlpha_;
};

}  // namespace

void obj9_monitoprincipal::create() {
  setSprite(inicial(*this).MonitoSprite());
  setScale(0.5);
  // Without a selected broom the top boost is 10; broom 0 gives 11 and broom 2 gives 13.
  const std::optional<int> broom = Record(game(), kRecord).selectedGear();
  glide_ = {.velocidad = kSpeed, .maximpulso = broom ? kPlainBoost + 1 + *broom : kPlainBoost};
  // A plain broom leaves the first bought broom's trail.
  spawnAs<Broom>("obj9_escoba", x, y, kBroomDepth, *this, kBroomOffset, broom, "obj9_burbujasroja", 0)
      .setScale(0.7);
  shield_ = spawn<obj9_escudo>(x, y, depth, glide_.maximpulso);
}

void obj9_monitoprincipal::update() {
  meetBalls();
  // After a knock the finger no longer steers, but the pet still moves forward as it falls.
  if (!choco_) y += glide_.steer(input().touch().held);
  if (murio_) {
    first<obj9_creadorobjetos>()->murio = true;
  } else {
    x += glide_.advance();
    passHoops();
    takeCoin();
  }
  coinSounds_.step(audio());
  if (choco_) {
    y += Glide::kKnockedFall;
    girochoco_ += kKnockedSpin;
  }
  // This comes after the run-over test above, so the controller hears of it on the next update.
  if (y >= kFloor || y <= kCeiling) die();
  // The fastest climb, -8, tilts the pet by 16 degrees, and the fastest sink, 6, by -12.
  angle = kTiltPerSpeed * glide_.subiendo + girochoco_;
  shield_->moveTo(position() + kShieldOffset);
}

void obj9_monitoprincipal::meetBalls() {
  if (!shielded() && all("obj9_padrebolas").hit(*this)) knockDown();
  // The sound hangs on the knocked state and not on the hit, so a knockDown called from elsewhere
  // is heard too, and just once.
  if (choco_ && !std::exchange(unavezgolpesonido_, true)) audio().play("sound_j9_golpe");
}

// The point flag is cleared only by a call that finds no boost, so a ring that still touches the
// pet when the boost tops out gives no second point. The life is tried again in each frame of the
// boost until the bar has room for it.
void obj9_monitoprincipal::passHoops() {
  if (auto* ring = all<obj9_argollaatras>().hit(*this)) {
    ring->flash();
    shield_->alpha = 1;
    glide_.impulso = true;
  }
  if (!glide_.impulso) {
    unavezpasos_ = false;
    return;
  }
  if (!std::exchange(unavezpasos_, true)) ++first<obj9_creadorobjetos>()->pasos2;
  if (!unavezescala_) unavezescala_ = first<obj9_barravida2>()->refill();
  glide_.boost();
  if (!glide_.impulso) unavezescala_ = false;
}

void obj9_monitoprincipal::takeCoin() {
  Instance* coin = all("obj9_moneda").hit(*this);
  if (!coin) return;
  coin->destroy();
  ++ganomonedas_;
  coinSounds_.add();
  audio().play(CoinSounds::kSound);
}

void addFlyer(Content& content) {
  content.addKinds({
      {"obj9_monitoprincipal", "", "", behaviour<obj9_monitoprincipal>()},
      {"obj9_escoba"},
      {"obj9_burbujasroja"},
      {"obj9_escudo", "", "spr_j9_escudo", behaviour<obj9_escudo>()},
      {"obj9_barravida", "", "spr_j9_barravida", {}, Space::overlay},
      {"obj9_barravida2", "", "spr_j9_barravida2", behaviour<obj9_barravida2>(), Space::overlay},
  });
}

}  // namespace zorvi::flight
