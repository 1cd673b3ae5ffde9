/*
 * Builds the night glade around a stage: a swaying camera, drifting fireflies, glowing lights and
 * still scenery. setUpScene() passes the stage's farthest x to the camera, which works out from it
 * where to stand and then scatters the fireflies about itself. gladeScenery() lists fixed
 * placements, whose kinds must be registered through addScene(). Depth serves as z, and the eye
 * stands at negative z, so a smaller depth is nearer to the viewer.
 */
#include "games/archery/scene.h"

#include "core/swing.h"
#include "games/archery/water.h"

namespace zorvi::archery {
namespace {

constexpr int kFirefliesPerScreen = 20;
constexpr double kNearestEye = -500;

// A firefly: it drifts in loops, each axis at its own phase.
class obj1_luzAmarilla : public Instance {
 public:
  void create() override {
    phases_ = {random().real(0, 360), random().real(0, 360), random().real(0, 360)};
    alpha = random().real(0, 1);
    setScale(0.5);
  }
  void update() override {
    // The sine is a speed, not a place: a firefly moves at most 1 px a frame on each axis. A full
    // swing takes 2π / 0.05, about 126 frames, and spans about 40 px.
    x += std::sin(phases_.x += 0.05);
    y += std::sin(phases_.y += 0.05);
    depth += std::sin(phases_.z += 0.05);
  }

 private:
  Vec3 phases_;  // radians
};

// The camera: it looks straight into the glade, and sways.
class obj1_camara : public Instance {
 public:
  // A farthest x of 1400 gives 300, which puts the eye at x 727 and z -745.
  explicit obj1_camara(double farthest) : back_((farthest - 800) / 2) {}

  void create() override {
    moveTo({427 + back_, 200});
    exact_ = position();
    // Sets the view at once, so that it does not depend on a first update().
    scr1_Camara();
    // Two screens' worth, side by side: the first is centred on the camera and the second lies one
    // screen width of 854 to its right.
    for (const double middle : {x, x + 854}) {
      for (int i = 0; i < kFirefliesPerScreen; ++i) {
        const Vec3 at{middle + random().real(-427, 427), random().real(180, 380), random().real(-60, -30)};
        spawn<obj1_luzAmarilla>(at.x, at.y, at.z);
      }
    }
  }
  void update() override {
    // The fractions are kept in exact_ because the position is floored. Adding a step of 0.25 to
    // the floored value would lose it every frame, while a step of -0.25 would move a whole pixel.
    exact_ = exact_ + Vec2{sideways_.step(), upAndDown_.step()};
    moveTo({std::floor(exact_.x), std::floor(exact_.y)});
    scr1_Camara();
  }

 private:
  void scr1_Camara() {
    // The eye stays at least 500 back. That limit rules until back_ exceeds 55, which is a
    // farthest x of 910.
    const double z = std::min(-445 - back_, kNearestEye);
    world().camera = Camera{.eye = {x, y, z}, .target = {x, y, 0}, .depthTest = true};
  }

  double back_;  // how much farther back and to the right it stands than for a stage 800 px long
  Vec2 exact_;
  Swing sideways_{.degreesPerFrame = 2, .fastest = 1.0 / 3, .phase = 180};
  Swing upAndDown_{.degreesPerFrame = 2, .fastest = 0.25, .phase = 60};
};

// The sky and the far hills, dimmed to night.
class obj1_FondoAzul : public Instance {
 public:
  void create() override { tint = {150, 150, 150}; }
};

// A moonbeam that sways.
class obj1_Luz : public Instance {
 public:
  void create() override {
    alpha = 0.1;
    // A random phase keeps the beams from swaying in step.
    sway_.phase = random().real(0, 360);
  }
  void update() override { x += sway_.step(); }
  void draw(Canvas& canvas) override { canvas.additive().draw(*this); }

 private:
  Swing sway_{.degreesPerFrame = 3, .fastest = 1};
};

// A patch of light that lies almost flat over the water.
class obj1_LuzHoja : public Instance {
 public:
  void create() override { alpha = 0.075; }
  void draw(Canvas& canvas) override {
    // Maps a picture corner, u across and v down, into the world. The picture's height runs along
    // z while y changes by just 5 px, which lays it nearly flat: placed at y 432, it spans y 422
    // to 427. Its z is centred on -30 and does not use the instance's own depth.
    const auto corner = [&](double u, double v) {
      return MeshPoint{
          x + (u - 0.5) * width(), y - 10 + 5 * v, -30 + (v - 0.5) * height(), u, v, kWhite, alpha};
    };
    // The corners go in zigzag order, two for each edge, as a triangle strip needs.
    canvas.additive().strip(sprite(), std::array{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
  }
};

// Something whose origin rests on the water at a depth.
Placement afloat(const char* kind, double x, double depth, double xscale, double yscale) {
  // The y follows from the depth through waterLevelAt(), so moving a piece nearer or farther keeps
  // it on the water.
  return {kind, x, waterLevelAt(depth) - 4, depth, xscale, yscale};
}

}  // namespace

void setUpScene(World& world, double farthest) {
  world.spawn<obj1_camara>(20, 20, 0, farthest);
  world.spawn<obj1_Agua>(-191, 270, 290);
}

// Each entry gives kind, x, y and depth, then the scales and the angle where they are needed. A
// negative xscale mirrors the picture.
std::vector<Placement> gladeScenery() {
  return {
      {"obj1_FondoAzul", 780, 320, 600, 2, 2},
      {"obj1_luna", 960, -290, 590, 2, 2},
      {"obj1_orilla", 780, 287, 300, 2, 2},
      {"obj1_Luz", 560, -330, 130, 2, 2, -24},
      {"obj1_Luz", 790, -330, 129, 1.4, 2, -10},
      {"obj1_Luz", 1020, -330, 128, 2.4, 2, 8},
      afloat("obj1_arbol", -40, 60, 1, 1),
      afloat("obj1_islote", 170, 4, 1, 1),
      afloat("obj1_Hoja", 420, 75, 0.5, 0.5),
      afloat("obj1_Hoja", 700, 95, -0.45, 0.45),
      afloat("obj1_Hoja", 1240, 80, 0.6, 0.6),
      afloat("obj1_Hoja", 1020, 60, -0.55, 0.55),
      afloat("obj1_Hoja", 1540, 50, 0.7, 0.7),
      afloat("obj1_Hoja", 370, -14, 0.8, 0.8),
      afloat("obj1_nenufar", 610, -36, 0.9, 0.9),
      afloat("obj1_Hoja", 720, -30, -0.7, 0.7),
      afloat("obj1_Hoja", 1130, -45, 1, 1),
      afloat("obj1_nenufar", 1330, -60, -1.1, 1.1),
      afloat("obj1_Hoja", 540, 24, 0.6, 0.6),
      afloat("obj1_nenufar", 880, 34, -0.7, 0.7),
      {"obj1_LuzHoja", 330, 432, -90, 2, 1},
      {"obj1_LuzHoja", 720, 432, -91, 2.6, 1},
      {"obj1_LuzHoja", 1150, 432, -92, 2.2, 1},
      {"obj1_ribera", 830, 560, -112, 2, 2},
      {"obj1_juncos", 40, 520, -116},
      {"obj1_juncos", 860, 572, -116, -1, 1},
      {"obj1_juncos", 1530, 570, -116},
  };
}

void addScene(Content& content) {
  content.addKinds({
      {"obj1_camara", "", "", behaviour<obj1_camara>()},
      {"obj1_Agua", "", "", behaviour<obj1_Agua>()},
      {"obj1_luzAmarilla", "", "spr_j1_luciernaga", behaviour<obj1_luzAmarilla>()},
      {"obj1_FondoAzul", "", "spr_j1_fondoAzul", behaviour<obj1_FondoAzul>()},
      {"obj1_Luz", "", "spr_j1_luz", behaviour<obj1_Luz>()},
      {"obj1_LuzHoja", "", "spr_j1_luzHoja", behaviour<obj1_LuzHoja>()},
      {"obj1_Hoja", "", "spr_j1_hoja"},
      {"obj1_nenufar", "", "spr_j1_nenufar"},
      {"obj1_luna", "", "spr_j1_luna"},
      {"obj1_orilla", "", "spr_j1_orilla"},
      {"obj1_arbol", "", "spr_j1_arbol"},
      {"obj1_islote", "", "spr_j1_islote"},
      {"obj1_ribera", "", "spr_j1_ribera"},
      {"obj1_juncos", "", "spr_j1_juncos"},
  });
}

}  // namespace zorvi::archery
