/*
 * Fills the sky around the pet with rivals, balls and comets. Rivals steer by the hoops and balls
 * knock down rivals or the pet, while each kind measures its distance to the pet for its sounds or
 * its removal. The pet must therefore exist whenever they update. keepRivalsComing tops up the
 * rivals, and addCompany registers the kinds with the arguments their constructors need.
 */
#include "games/flight/company.h"

#include "core/swing.h"
#include "games/flight/flyer.h"
#include "games/flight/hoop.h"
#include "games/frame/pose.h"

namespace zorvi::flight {
namespace {

constexpr double kEarshot = 500;
constexpr int kFewRivals = 5;
constexpr double kRivalsFrom = 1000, kChaserSpeed = 10, kRivalBoost = 7;
constexpr double kRivalAim = 50, kRivalGoneAt = 700;
constexpr int kLastClimbFrame = 28, kRobeFrames = 10, kLastKnockFrame = 48;
constexpr double kStruckBallFall = 5;
constexpr double kCometSpeed = 20, kCometGoneAt = 1500;

obj9_monitoprincipal& flyerOf(const Instance& other) { return *other.first<obj9_monitoprincipal>(); }

// A rival: it steers for the next hoop and takes its boost, until a ball knocks it down.
class obj9_voladorbot : public Instance {
 public:
  explicit obj9_voladorbot(double speed) : glide_{.velocidad = speed, .maximpulso = kRivalBoost} {}

  void create() override {
    setScale(0.7);
    // The frames are set by hand in animate, so the skeleton must not advance by itself. The robe
    // runs on track 1, apart from the body's pose.
    animationSpeed = 0;
    skeleton().play(random().choose({"volandoropa", "volandoropa2", "volandoropa3"}), 1);
  }
  void update() override {
    animate();
    if (all<obj9_argollaatras>().hit(*this)) glide_.impulso = true;
    // Being knocked is final: no later hoop brings the rival back to steering.
    if (acto_ != Act::knocked) acto_ = nextRingIsAbove() ? Act::climbing : Act::sinking;
    y += acto_ == Act::knocked ? Glide::kKnockedFall : glide_.steer(acto_ == Act::climbing);
    x += glide_.advance();
    glide_.boost();
    if (acto_ == Act::knocked && y >= kRivalGoneAt) return destroy();
    // The exchange stands last so that the flag is used up only within earshot; tested first, it
    // would be spent far away and the sound would never play.
    if (std::abs(x - flyerOf(*this).x) <= kEarshot && !std::exchange(sonar_unavez_, true)) {
      audio().play("sound_j9_enemigopasa");
    }
    if (input().key(letterKey('R')).pressed) world().restartGame();
  }

  void knockDown() { acto_ = Act::knocked; }

 private:
  enum class Act : std::uint8_t { climbing, sinking, knocked };

  void animate() {
    if (acto_ == Act::knocked) {
      pose(*this, "chocando", knockFrame_);
      // Holds the last frame of the knock while the rival falls.
      knockFrame_ = std::min(knockFrame_ + 1, kLastKnockFrame);
      return;
    }
    pose(*this, "volandoarriba", climbFrame_);
    // One counter serves both ways: it runs forward while climbing and back while sinking, so a
    // change of direction continues from the current pose.
    climbFrame_ = std::clamp(climbFrame_ + (acto_ == Act::climbing ? 1 : -1), 1, kLastClimbFrame);
    skeleton().setFrame(robeFrame_, 1);
    robeFrame_ = (robeFrame_ + 1) % kRobeFrames;
  }
  // Looks for the nearest hoop still ahead and climbs only if it is more than 50 higher: at y 300,
  // one at 240 counts and one at 260 does not. With no hoop ahead the rival sinks.
  bool nextRingIsAbove() const {
    const Instance* next = nullptr;
    for (const Instance& ring : all<obj9_argollaatras>()) {
      if (ring.x > x && (!next || ring.x < next->x)) next = &ring;
    }
    return next && next->y < y - kRivalAim;
  }

  Glide glide_;
  Act acto_ = Act::climbing;
  int climbFrame_ = 0, robeFrame_ = 0, knockFrame_ = 0;
  bool sonar_unavez_ = false;
};

// A ball: it jitters toward the pet, knocks down whoever it touches, and then drops.
class Ball : public Instance {
 public:
  Ball(double scale, double spin) : scale_(scale), spin_(spin) {}

  void create() override {
    setScale(scale_);
    // Drawn once, so a ball keeps its slant, while its speed to the left is drawn anew each frame.
    golpe_ = random().real(-1, 1);
  }
  void update() override {
    moveBy({-random().real(1, 9), golpe_});
    angle += spin_;
    if (auto* rival = all<obj9_voladorbot>().hit(*this)) strike(*rival);
    obj9_monitoprincipal& flyer = flyerOf(*this);
    // A shield spares the pet and also leaves the ball on its course, since only a strike makes it
    // drop.
    if (!flyer.shielded() && meets(flyer)) strike(flyer);
    if (choco_) y += kStruckBallFall;
    whirr(std::abs(x - flyer.x));
  }

 private:
  // Takes a rival or the pet alike, as both have knockDown.
  void strike(auto& victim) {
    victim.knockDown();
    choco_ = true;
  }
  // One ball is heard at a time, the louder the nearer it is.
  void whirr(double away) {
    // Falls evenly to nothing at the edge of earshot: 0.5 at 250, 0 from 500 on.
    const double gain = std::max(0.0, 1 - away / kEarshot);
    if (away <= kEarshot && !audio().isPlaying("sound_j9_krompet"))
      voice_ = audio().play("sound_j9_krompet", gain);
    // Runs each frame, so the ball that holds the voice swells and fades as the distance changes.
    audio().setGain(voice_, gain);
  }

  double scale_, spin_;
  double golpe_ = 0;  // its drift down
  bool choco_ = false;
  Voice voice_ = Voice::none;
};

// The little comet that overtakes the pet at the start, in waves. It touches nothing.
class obj9_glimbo : public Instance {
 public:
  void create() override { startY_ = y; }
  void update() override {
    moveBy({kCometSpeed, wave_.step()});
    // Back near its starting height, the comet draws a new strength, so that its waves differ.
    if (y < startY_ + 2) wave_.fastest = random().integer(7, 10);
    if (x > flyerOf(*this).x + kCometGoneAt) destroy();
  }

 private:
  double startY_ = 0;
  Swing wave_{.degreesPerFrame = 5, .fastest = 7, .phase = 85};
};

}  // namespace

void keepRivalsComing(Game& game, double cameraX) {
  World& world = game.world();
  // Rivals come in pairs, so with 5 left the number rises to 7, and no more come until it is back
  // to 5.
  if (world.all<obj9_voladorbot>().count() > kFewRivals) return;
  Random& random = game.random();
  // The rival ahead is slower than the chaser from behind, which has a fixed speed of 10.
  const double speed = random.integer(3, 9);
  world.spawn<obj9_voladorbot>(cameraX + kRivalsFrom, random.real(100, 500), kFlyingDepth, speed);
  world.spawn<obj9_voladorbot>(cameraX - kRivalsFrom, random.real(-300, 800), kFlyingDepth, kChaserSpeed);
}

void addCompany(Content& content) {
  // The balls get their scale and spin here. A rival's speed is missing because keepRivalsComing
  // passes it at the spawn.
  content.addKinds({
      {"obj9_padrebolas", "obj9_padreobjetos"},
      {"obj9_bola", "obj9_padrebolas", "spr_j9_bola", behaviour<Ball>(0.7, 15.0)},
      {"obj9_bola2", "obj9_padrebolas", "spr_j9_bola2", behaviour<Ball>(1.0, 30.0)},
      {"obj9_voladorbot", "obj9_padreobjetos", "spr_j9_voladorbot", behaviour<obj9_voladorbot>()},
      {"obj9_glimbo", "", "spr_j9_glimbo", behaviour<obj9_glimbo>()},
  });
}

}  // namespace zorvi::flight
