#include "games/bubbles/effects.h"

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

// The rainbow flash on a power ball's neighbour: it grows, and fades from twice its size on.
class obj7_efecto : public Instance {
 public:
  void update() override {
    setScale(xscale + 0.1);
    hue_ += 5;
    if (atLeast(xscale, 2)) alpha -= 0.05;
    if (atMost(alpha, 0)) destroy();
  }
  void draw(Canvas& canvas) override {
    const auto corner = [this](int quarter) { return Colour::hsv(hue_ + quarter * 255 / 4.0, 255, 255); };
    canvas.additive().drawCorners(sprite(), look(), {corner(0), corner(1), corner(2), corner(3)});
  }

 private:
  double hue_ = 0;
};

}  // namespace

void fall(Instance& piece, double& vly) {
  piece.y += vly;
  vly += kGravity;
  if (piece.y >= kBelowScreen) piece.destroy();
}

void shatter(const Marble& ball) {
  for (const auto& [picture, offset] : kShards) {
    auto& shard = ball.spawn<obj7_particula>(ball.x + offset.x, ball.y + offset.y, ball.depth - 1);
    shard.setSprite(picture);
    shard.holdFrame(ball.colour());
  }
}

void addEffects(Content& content) {
  content.addKinds({
      {"obj7_particula", "", "", behaviour<obj7_particula>()},
      {"obj7_efecto", "", "spr_j7_destello", behaviour<obj7_efecto>()},
  });
}

}  // namespace zorvi::bubbles
