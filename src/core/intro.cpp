/*
 * Plays the opening as a ride of the camera up a tall room, whose y falls as it rises. One
 * instance builds the scenery from a table and another releases motes of light. The camera's
 * height is the shared clock: sliding pieces read it to know when to start and slow down, and
 * motes to know when they are out of sight. Once the camera has rested, it covers the view in
 * black and leaves for the bedroom.
 */
#include "core/intro.h"

#include <array>

#include "core/cover.h"
#include "core/key_axis.h"
#include "core/swing.h"
#include "platform/game.h"

namespace zorvi {
namespace {

constexpr Rect kRoom{0, 0, 480, 2440};
constexpr Vec2 kCameraStart{240, 2010};
// From a speed of 1 the camera needs 200 frames to reach 3. Above y 854 it loses 0.012 a frame, so
// it stops after about 250 frames and 375 pixels, near y 480.
constexpr double kTopSpeed = 3, kSpeedUp = 0.01, kSlowDown = 0.012, kSlowsAboveY = 854;
constexpr double kFadeInStep = 0.005, kFadeOutStep = 0.02, kDeveloperStep = 10;
constexpr int kPauseFrames = 60;

constexpr int kFirstParticles = 50, kParticleEvery = 15;
constexpr double kParticleGoneBelow = 500;

// How a piece slides out of the view's way.
struct Slide {
  // Direction is -1 for left and 1 for right, startsAtY is the camera height that sets the piece
  // moving, and slowing is the speed it loses per frame near the end.
  double direction, startsAtY, slowing;
};
constexpr double kSlideSpeed = 0.5, kSlidesSlowAtY = 600;
// The camera starts at 2010, so the branches part about ten frames in, while the trunks wait until
// it has climbed to 1500.
constexpr Slide kBranchLeft{-1, 2000, 0.005}, kBranchRight{1, 2000, 0.005};
constexpr Slide kTrunkLeft{-1, 1500, 0.003}, kTrunkRight{1, 1500, 0.003};

struct Piece {
  std::string_view kind;
  double x, y, depth, scale = 1, alpha = 1;
};
// The count has to match the rows: a larger one would leave rows with an empty kind name for the
// builder to spawn. Rows that give no scale or alpha get 1 for both.
constexpr std::array<Piece, 18> kScene{{
    {"objt_fondo1", 240, 0, 5},
    {"objt_fondo2", 240, 501, 5},
    {"objt_fondo3", 240, 999, 5},
    {"objt_fondo4", 240, 1489, 5},
    {"objt_casa", 240, 750, 1},
    {"objt_piso", 240, 835, 0},
    {"objt_tronco1iz", 0, 200, -1},
    {"objt_tronco2iz", 0, 260, -1},
    {"objt_tronco3iz", 0, 750, -1},
    {"objt_tronco1der", 480, 200, -1},
    {"objt_tronco2der", 480, 700, -1},
    {"objt_tronconegro", 240, 800, -1},
    {"objt_tronconegro", 240, 1300, -1, 1.5, 0.5},
    {"objt_ramader1", 480, 640, -2},
    {"objt_rama2der", 480, 780, -2},
    {"objt_rama3der", 480, 1030, -2},
    {"objt_ramaiz2", 0, 900, -2},
    {"objt_ramaiz1", 0, 900, -2},
}};

// The intro camera: out of black it rises to the house, rests, and fades to the bedroom.
class objt_camara : public Instance {
 public:
  void create() override { audio().play("sound_musica_intro"); }

  void update() override {
    moveBy(Vec2{keyAxis(input(), 'A', 'D'), keyAxis(input(), 'W', 'S')} * kDeveloperStep);
    y -= movimientoy_;
    // Three stages follow each other: speed up or cruise, slow down, then count the rest. The
    // count starts only when the speed is used up, so the fade waits a full 60 frames at the top.
    if (y > kSlowsAboveY) {
      if (below(movimientoy_, kTopSpeed)) movimientoy_ += kSpeedUp;
    } else if (above(movimientoy_, 0)) {
      movimientoy_ -= kSlowDown;
    } else if (++conteoLLego_ >= kPauseFrames) {
      fadeOut_ = true;
    }
  }

  void drawOverlay(Canvas& canvas) override {
    // The cover starts opaque and clears over 200 draws, and returns over 50. The room changes
    // only on a draw that finds it fully black, so the cut is not seen.
    if (!fadeOut_) {
      image_al_ = std::max(image_al_ - kFadeInStep, 0.0);
    } else if (below(image_al_, 1)) {
      image_al_ = std::min(image_al_ + kFadeOutStep, 1.0);
    } else {
      world().goTo("room_dormitorio");
    }
    drawCover(canvas, kPortrait, image_al_);
  }

 private:
  double movimientoy_ = 1, image_al_ = 1;
  int conteoLLego_ = 0;
  bool fadeOut_ = false;
};

// Needs a camera in the room, as the result of first is used unchecked. The room placed below has
// one from the start.
double cameraY(const Instance& any) { return any.first<objt_camara>()->y; }

// The scene builder. The developer's R starts the game again.
class objt_creadorobjetos : public Instance {
 public:
  void create() override {
    for (const Piece& row : kScene) {
      Instance& piece = spawn(row.kind, row.x, row.y, row.depth);
      piece.setScale(row.scale);
      piece.alpha = row.alpha;
    }
  }
  void update() override {
    if (input().key(letterKey('R')).pressed) world().restartGame();
  }
};

// A trunk or branch that slides aside as the camera comes, and rests when it slows.
class SlidingFoliage : public Instance {
 public:
  explicit SlidingFoliage(Slide slide) : slide_(slide) {}

  void update() override {
    // Between its starting height and 600 the piece moves half a pixel a frame. Then its speed
    // runs out, in about 100 frames for a branch and 167 for a trunk, and it stays put for good.
    if (cameraY(*this) > slide_.startsAtY || !above(movimientox_, 0)) return;
    x += slide_.direction * movimientox_;
    if (cameraY(*this) <= kSlidesSlowAtY) movimientox_ -= slide_.slowing;
  }

 private:
  Slide slide_;
  double movimientox_ = kSlideSpeed;
};

// A mote of light that sways as it falls.
class objt_particulas : public Instance {
 public:
  // A random start in the swing keeps the motes from swaying together.
  void create() override { sway_.phase += random().real(0, 90); }
  void update() override {
    moveBy({sway_.step(), 1});
    if (y > cameraY(*this) + kParticleGoneBelow) destroy();
  }

 private:
  Swing sway_{.degreesPerFrame = 1, .fastest = 1, .phase = -1};
};

// The source of the motes.
class objt_creadordeparticulas : public Instance {
 public:
  void create() override {
    // These begin between just above the room and y 1000, well ahead of the camera, so the air
    // around the house is already filled when it arrives.
    for (int i = 0; i < kFirstParticles; ++i) release(-100, 1000);
  }
  void update() override {
    // Later motes start above the room's top edge at 0 and drift in from there.
    if (++frames_ % kParticleEvery == 0) release(-200, -1);
  }

 private:
  void release(double top, double bottom) const {
    const Vec2 at{random().real(kRoom.left, kRoom.right), random().real(top, bottom)};
    // Depth 2 lies between the backgrounds at 5 and the house at 1, while -1 is level with the
    // trunks, so the motes are spread over two layers.
    spawn<objt_particulas>(at.x, at.y, random().choose({2, -1}));
  }

  int frames_ = 0;
};

}  // namespace

void addIntro(Content& content) {
  // Kinds without a behaviour are still pictures. The four sliding ones get their Slide here,
  // left-hand pieces going left and right-hand pieces going right.
  content.addKinds({
      {"objt_camara", "", "", behaviour<objt_camara>()},
      {"objt_creadorobjetos", "", "", behaviour<objt_creadorobjetos>()},
      {"objt_creadordeparticulas", "", "", behaviour<objt_creadordeparticulas>()},
      {"objt_particulas", "", "sprt_particula", behaviour<objt_particulas>()},
      {"objt_fondo1", "", "sprt_fondo1"},
      {"objt_fondo2", "", "sprt_fondo2"},
      {"objt_fondo3", "", "sprt_fondo3"},
      {"objt_fondo4", "", "sprt_fondo4"},
      {"objt_casa", "", "sprt_casa"},
      {"objt_piso", "", "sprt_piso"},
      {"objt_tronco1iz", "", "sprt_tronco1iz", behaviour<SlidingFoliage>(kTrunkLeft)},
      {"objt_tronco2iz", "", "sprt_tronco2iz"},
      {"objt_tronco3iz", "", "sprt_tronco3iz"},
      {"objt_tronco1der", "", "sprt_tronco1der", behaviour<SlidingFoliage>(kTrunkRight)},
      {"objt_tronco2der", "", "sprt_tronco2der"},
      {"objt_tronconegro", "", "sprt_tronconegro"},
      {"objt_ramader1", "", "sprt_ramader1", behaviour<SlidingFoliage>(kBranchRight)},
      {"objt_rama2der", "", "sprt_rama2der"},
      {"objt_rama3der", "", "sprt_rama3der"},
      {"objt_ramaiz1", "", "sprt_ramaiz1", behaviour<SlidingFoliage>(kBranchLeft)},
      {"objt_ramaiz2", "", "sprt_ramaiz2"},
  });
  // The controller makes itself persistent when created, so this one placement also serves the
  // rooms that come after.
  content.addRoom({.name = "room_intro",
                   .placements = {{"obj_Inicial"},
                                  {"objt_camara", kCameraStart.x, kCameraStart.y},
                                  {"objt_creadorobjetos"},
                                  {"objt_creadordeparticulas"}},
                   .follows = "objt_camara",
                   .bounds = kRoom});
}

}  // namespace zorvi
