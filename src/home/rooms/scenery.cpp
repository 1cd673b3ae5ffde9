// Things in the home rooms that move and take no touches.
#include "home/rooms/scenery.h"

#include <array>

#include "home/rooms/camara.h"

namespace zorvi {
namespace {

constexpr double kDriftSpeed = 0.3;
constexpr double kDriftStart = -200, kDriftEnd = kHomeArea.right + 100;

constexpr int kSparkles = 10, kShopSparkles = 5;
constexpr double kNearestSparkle = 250, kFarthestSparkle = 350;

constexpr std::array<std::string_view, 3> kWitchRoutine{"caminando", "parado", "riendo"};

// A layer outside the window, which drifts to the right and comes round again.
class object7 : public Instance {
 public:
  explicit object7(double opacity = 1) { alpha = opacity; }

  void update() override {
    x += kDriftSpeed;
    if (x >= kDriftEnd) x = kDriftStart;
  }
};

// A sparkle: it wanders, swells and shrinks away. The nearer it is, the more it moves.
class obj_particula1 : public obj_Adelante {
 public:
  void create() override {
    moveTo(kHomeArea.centre() + Vec2{random().real(-250, 250), random().real(-426, 300)});
    obj_Adelante::create();
    depth = random().real(kNearestSparkle, kFarthestSparkle);
    vl = (kFarthestSparkle - depth) / 50;
    setSprite(random().choose({"spr_particula1", "spr_particula2"}));
    miIMGMaximo = random().real(0.3, 0.7);
    velocity_ = Vec2{random().real(-2, 2), random().real(-2, 2)} * vl;
    alpha = random().real(0.01, 1);
  }

  void update() override {
    growing_ = growing_ && below(xscale, miIMGMaximo);
    setScale(xscale + (growing_ ? miIMGMaximo : -miIMGMaximo) / 40);
    if (atMost(xscale, 0)) return destroy();
    velocity_ = velocity_ + Vec2{random().real(-0.2, 0.2), random().real(-0.2, 0.2)};
    xx += velocity_.x;
    y += velocity_.y;
  }

  void draw(Canvas& canvas) override { canvas.additive().draw(*this); }

 private:
  double miIMGMaximo = 0;
  Vec2 velocity_;
  bool growing_ = true;
};

// Keeps the room's sparkles at their number.
class obj_control_particulas : public Instance {
 public:
  void create() override {
    random().reseed();
    for (int i = 0; i < wanted(); ++i) spawn<obj_particula1>(0, 0, 0).setScale(random().real(0, 1));
  }
  void update() override {
    for (int i = all<obj_particula1>().count(); i < wanted(); ++i) spawn<obj_particula1>(0, 0, 0).setScale(0);
  }

 private:
  int wanted() const { return world().room() == "room_ventas" ? kShopSparkles : kSparkles; }
};

// A fire, a flame or the fish in the porthole.
class object49 : public Instance {
 public:
  void create() override { animationSpeed = 3; }
};

// The witch in the portrait: she walks, stands and laughs in turn.
class obj_bruja : public Instance {
 public:
  void create() override { animationSpeed = 4; }
  void update() override {
    if (frame() < frameCount() - animationSpeed) return;
    turn_ = (turn_ + 1) % kWitchRoutine.size();
    skeleton().play(kWitchRoutine.at(turn_));
  }

 private:
  std::size_t turn_ = 0;
};

// A silhouette in the foreground.
class object52 : public obj_Adelante {
 public:
  object52() { tint = kBlack; }
};

// Moonlight.
class object53 : public Instance {
 public:
  object53() { tint = {100, 100, 255}; }
  void draw(Canvas& canvas) override { canvas.additive().draw(*this); }
};

// The moon in the kitchen's window. It is far away, so it goes half the way with the view.
class obj_luna : public Instance {
 public:
  void update() override { x += first<camara>()->velocidadx / 2; }
};

}  // namespace

void obj_Adelante::endFrame() { x = start_.x - (first<camara>()->x - kHomeMiddle) * vl + xx; }

void addScenery(Content& content) {
  content.addKinds({
      {"obj_Adelante", "", "", behaviour<obj_Adelante>()},
      {"obj_planta", "obj_Adelante", "spr_plantaCerca", behaviour<obj_Adelante>()},
      {"obj_juguetes", "obj_Adelante", "spr_juguetes", behaviour<obj_Adelante>()},
      {"obj_helecho", "obj_Adelante", "spr_helecho", behaviour<obj_Adelante>()},
      {"obj_toallas", "obj_Adelante", "spr_toallas", behaviour<obj_Adelante>()},
      {"object16", "obj_Adelante", "spr_ristra", behaviour<obj_Adelante>(0.5)},
      {"object52", "obj_Adelante", "spr_silueta", behaviour<object52>()},
      {"obj_particula1", "obj_Adelante", "", behaviour<obj_particula1>()},
      {"obj_control_particulas", "", "", behaviour<obj_control_particulas>()},
      {"object7", "", "spr_nube1", behaviour<object7>()},
      {"object8", "object7", "spr_nube2", behaviour<object7>()},
      {"object9", "object7", "spr_nube3", behaviour<object7>()},
      {"object10", "object7", "spr_niebla", behaviour<object7>(0.3)},
      {"object5", "object7", "spr_cieloDormitorio"},
      {"object6", "object7", "spr_colinas"},
      {"object49", "", "spr_vela", behaviour<object49>()},
      {"obj_fogon", "object49", "spr_fogon", behaviour<object49>()},
      {"obj_peces", "object49", "spr_peces", behaviour<object49>()},
      {"obj_bruja", "", "spr_bruja", behaviour<obj_bruja>()},
      {"object53", "", "spr_rayoLuna", behaviour<object53>()},
      {"obj_luna", "", "spr_luna", behaviour<obj_luna>()},
  });
}

}  // namespace zorvi
