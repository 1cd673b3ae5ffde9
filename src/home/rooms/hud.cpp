/*
 * Shows the four needs and the level as pictures that fill from the bottom. `showBars` spawns the
 * gauges, and `drawBars` has to be called to draw them, since they do not draw themselves. Each
 * gauge reads its value through `inicial` while drawing and keeps no copy, so nothing has to be
 * refreshed when a need or the experience changes.
 */
#include "home/rooms/hud.h"

#include <array>

#include "core/inicial.h"
#include "home/rooms/camara.h"

namespace zorvi {
namespace {

constexpr Colour kEmptyBar{0, 128, 0}, kBadgeFill{255, 200, 0}, kLevelColour{230, 0, 0};
constexpr double kBarY = 42, kBarScale = 0.6;
constexpr Vec2 kBadgePlace{430, 40};
constexpr double kBadgeScale = 1.5;

struct NeedBar {
  Need need;
  const char* icon;
  double x;
};

constexpr std::array<NeedBar, 4> kNeedBars{{
    {Need::vida, "spr_iconoVida", 175},
    {Need::energia, "spr_iconoEnergia", 230},
    {Need::hambre, "spr_iconoHambre", 285},
    {Need::diversion, "spr_iconoDiversion", 340},
}};

// A picture that fills from the bottom.
class Gauge : public Instance {
 public:
  Gauge() { drawsItself = false; }
  virtual void drawGauge(const Canvas& canvas) const = 0;

 protected:
  // Draws the whole picture in the empty tint, then its lower part again in the full one.
  // `miCantidad` is a share from 0 to 1: at 0.25, a sprite 100 high is redrawn from 75 down to
  // 100.
  void drawFilled(const Canvas& canvas, double miCantidad, Colour empty, Colour full) const {
    Look shown = look();
    shown.tint = empty;
    canvas.draw(*this, shown);
    shown.tint = full;
    const double tall = sprite()->height();
    canvas.drawPart(sprite(), {0, tall * (1 - miCantidad), sprite()->width(), tall}, shown);
  }
};

// A needs bar.
class obj_info : public Gauge {
 public:
  explicit obj_info(const NeedBar& bar) : bar_(bar) { setScale(kBarScale); }

  void drawGauge(const Canvas& canvas) const override {
    drawFilled(canvas, inicial(*this).needs.current(bar_.need), kEmptyBar, kWhite);
    canvas.draw(bar_.icon, {.x = x, .y = y - 3});
  }

 private:
  // Refers to the table entry without copying it, so the entry must outlive the bar; `kNeedBars`
  // lasts as long as the program.
  const NeedBar& bar_;
};

// The level badge, filled by the experience toward the next level.
class obj_nivel : public Gauge {
 public:
  obj_nivel() { setScale(kBadgeScale); }

  void drawGauge(const Canvas& canvas) const override {
    const Standing standing = inicial(*this).saves.standing();
    drawFilled(canvas, standing.progress(), kWhite, kBadgeFill);
    // Twice, a pixel apart, for bolder figures.
    for (const double nudge : {-0.5, 0.5}) {
      canvas.text(std::to_string(standing.nivel),
                  {.x = x + nudge, .y = y + 1, .scale = 0.9, .colour = kLevelColour});
    }
  }
};

}  // namespace

void showBars(Game& game) {
  for (const NeedBar& bar : kNeedBars) game.world().spawn<obj_info>(bar.x, kBarY, kHudDepth, bar);
  game.world().spawn<obj_nivel>(kBadgePlace.x, kBadgePlace.y, kHudDepth);
}

void drawBars(Game& game, const Canvas& canvas) {
  // Finds both kinds through their common base, so a further gauge class needs no change here.
  for (const auto& gauge : game.world().all<Gauge>()) gauge.drawGauge(canvas);
}

void addBars(Content& content) {
  content.addKinds({
      {"obj_info", "", "spr_barraInfo", behaviour<obj_info>(), Space::overlay},
      {"obj_nivel", "obj_info", "spr_nivel", behaviour<obj_nivel>(), Space::overlay},
  });
}

}  // namespace zorvi
