/*
 * Turns a struck object into a fading ghost of itself. burstIntoLight() spawns the ghost in the
 * object's place and destroys the object; the ghost then sheds one spark a frame on top of its
 * first ten. Ghost and sparks count down their own lives and destroy themselves, so the caller has
 * nothing to clean up.
 */
#include "games/archery/light_burst.h"

#include "games/archery/gold_text.h"

namespace zorvi::archery {
namespace {

constexpr int kFirstSparks = 10, kSparkFrames = 20;

// A spark: it trembles, brightens and goes out.
class obj1_luzChica : public Instance {
 public:
  void create() override { alpha = 0; }
  void update() override {
    moveBy({random().real(-1, 1), random().real(-1, 1)});
    // Alpha climbs by 0.1 a frame to 1 at frame 10 and falls back to 0.1 at frame 19; the spark
    // goes at frame 20.
    if (++conteo_ == kSparkFrames) return destroy();
    alpha = 0.1 * std::min(conteo_, kSparkFrames - conteo_);
  }
  void draw(Canvas& canvas) override { canvas.additive().draw(*this); }

 private:
  int conteo_ = 0;
};

// The glowing ghost of something that was hit.
class obj1_efectoLuces : public Instance {
 public:
  obj1_efectoLuces(const Instance& source, std::string text)
      : picture_(source.sprite()), dibujar_(std::move(text)) {
    xscale = source.xscale;
    yscale = source.yscale;
    angle = source.angle;
    animationSpeed = source.animationSpeed;
  }

  void create() override {
    setSprite(picture_);
    for (int i = 0; i < kFirstSparks; ++i) makeSpark();
  }
  void update() override {
    makeSpark();
    alpha -= 0.05;
    y -= 1;
    // Holds the last picture, or an animated source would start over while its ghost fades.
    if (frame() >= frameCount() - 1) animationSpeed = 0;
    if (atMost(alpha, 0)) destroy();
  }
  void draw(Canvas& canvas) override {
    canvas.additive().draw(*this);
    drawGoldText(canvas, dibujar_,
                 {.x = x, .y = y - 20, .font = Font::font1, .scale = 0.6, .down = Align::end});
  }

 private:
  void makeSpark() {
    // The height is halved to reach both ways from the middle: a ghost 100 px high gets sparks
    // from 50 px above to 50 px below.
    const Vec2 offset{random().real(-20, 20), random().real(-0.5, 0.5) * height()};
    spawn<obj1_luzChica>(x + offset.x, y + offset.y, depth - 1);
  }

  Sprite picture_;
  std::string dibujar_;
};

}  // namespace

void burstIntoLight(Instance& source, std::string text) {
  // The ghost's constructor reads the source's picture, scale and angle, so it must be made before
  // the source is destroyed.
  source.spawn<obj1_efectoLuces>(source.x, source.y, source.depth, source, std::move(text));
  source.destroy();
}

void addLightBurst(Content& content) {
  content.addKinds({{"obj1_efectoLuces", "", "", behaviour<obj1_efectoLuces>()},
                    {"obj1_luzChica", "", "spr_j1_luzChica", behaviour<obj1_luzChica>()}});
}

}  // namespace zorvi::archery
