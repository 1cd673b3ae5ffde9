/*
 * Moves falling pieces and throws the shards of a popped ball. The speed of a fall belongs to the
 * piece, which passes it to fall() by reference each frame, so shards and dropped balls share one
 * motion from different starts.
 */
#include "games/bubbles/effects.h"

#include "games/levels/rainbow_flash.h"

namespace zorvi::bubbles {
namespace {

constexpr double kGravity = 0.3, kBelowScreen = 900;

struct Shard {
  const char* picture;
  Vec2 offset;
};
constexpr std::array<Shard, 4> kShards{
    {{"sprite427", {-5, -5}}, {"sprite428", {5, -5}}, {"sprite429", {0, 0}}, {"sprite428", {0, 5}}}};

// A shard of a popped ball: it spins and falls.
class obj7_particula : public Instance {
 public:
  void create() override {
    vly_ = random().real(-3, 0);
    vlx_ = random().real(-2, 2);
    img_ = random().real(0, 3);
    angle = random().real(0, 360);
  }
  void update() override {
    x += vlx_;
    angle += img_;
    fall(*this, vly_);
  }

 private:
  double vlx_ = 0, vly_ = 0, img_ = 0;
};

// The rainbow flash on a power ball's neighbour.
constexpr RainbowFlash::Fade kFlash{.fromScale = 2, .step = 0.05};

}  // namespace

// The piece moves before its speed grows. From a speed of -2 it rises for seven frames, 7.7 pixels
// in all, and then comes down.
void fall(Instance& piece, double& vly) {
  piece.y += vly;
  vly += kGravity;
  if (piece.y >= kBelowScreen) piece.destroy();
}

void shatter(const Marble& ball) {
  for (const auto& [picture, offset] : kShards) {
    auto& shard = ball.spawn<obj7_particula>(ball.x + offset.x, ball.y + offset.y, ball.depth - 1);
    // The ball's colour serves as the shard's frame, so the shard pictures must order their
    // colours as the ball's does.
    shard.setSprite(picture);
    shard.holdFrame(ball.colour());
  }
}

void addEffects(Content& content) {
  content.addKinds({
      {"obj7_particula", "", "", behaviour<obj7_particula>()},
      {"obj7_efecto", "", "spr_j7_destello", behaviour<RainbowFlash>(kFlash)},
  });
}

}  // namespace zorvi::bubbles
