/*
 * Lays the scenery behind and below the course. FlightScenery::open places a fixed first stretch
 * from one table and copies a spawner for each strand of another; extend then asks those spawners
 * in each frame and lays the strands that are due. The spawners are matched to the strands by
 * index, so open must run once before the first extend. The light beams, mountains and moon have
 * small classes of their own for how they sway, differ and follow the camera.
 */
#include "games/flight/scenery.h"

#include "core/swing.h"

namespace zorvi::flight {
namespace {

// Pieces of one kind at the start of the course.
struct Opening {
  const char* kind;
  std::vector<double> plain, mirrored;  // their x
  double y, depth, scale;
};

// A mirrored piece gets a negative xscale. An x may stand in both lists, as 2000 does for the
// mountains, and then a plain and a mirrored picture are laid at the same spot.
const std::vector<Opening> kOpening{
    {"obj9_fondo", {-1090, 0, 2080}, {1090}, 190, 600, 2.2},
    {"obj9_luna", {0}, {}, -90, 599.5, 2.2},
    {"obj9_muralla", {-370, 0, 370, 740, 1110, 1480, 1850}, {}, 480, -10, 1},
    {"obj9_torre1", {300, 1300, 2300}, {}, 20, 200, 1.5},
    {"obj9_torre2", {294, 1294, 2294}, {}, 20, 200, 1.5},
    {"obj9_torre1", {2800}, {}, 20, 100, 1.4},
    {"obj9_torre2", {2794}, {}, 20, 100, 1.4},
    {"obj9_montanha1", {0}, {}, 620, 500, 1},
    {"obj9_montanha2", {}, {1000}, 620, 500, 1},
    {"obj9_montanha2", {0, 1000, 2000}, {2000}, 619, 500, 1},
    {"obj9_torrefondo_chica", {800, 2000}, {}, 450, 400, 2},
    {"obj9_torrefondo_medio", {900, 1800}, {}, 300, 200, 1.5},
    {"obj9_luz", {800}, {}, -340, 599, 2.2},
};

// With inTurn, pieces of odd batches are mirrored and those of even batches are plain.
enum class Facing : std::uint8_t { plain, mirrored, inTurn };

struct Piece {
  const char* kind;
  double dx = 0;
  Facing facing = Facing::plain;
};

// Pieces that are laid together again and again, one of the distances `ahead` of the camera.
struct Strand {
  // Only a pattern to copy from: the table is const, and each FlightScenery counts with its own
  // copies.
  Spawner spawner;
  std::vector<Piece> pieces;
  // One is drawn at random for each batch; a single entry keeps the distance fixed.
  std::vector<double> ahead;
  double y, depth, scale;
};

// This must stand above kStrands, which copies it while it is being built.
const std::vector<Piece> kTower{{"obj9_torre1"}, {"obj9_torre2", -7}};
const std::vector<Strand> kStrands{
    {{1070, 0}, {{"obj9_fondo", 0, Facing::inTurn}}, {2070}, 190, 600, 2.2},
    {{370, 1}, {{"obj9_muralla"}}, {1800}, 480, -10, 1},
    {{1300, 1}, kTower, {2300, 2700, 2000}, 20, 50, 1.2},
    {{1200, 1}, kTower, {2000, 2400, 2800}, 20, 300, 1.2},
    {{1000, 1}, {{"obj9_montanha2"}, {"obj9_montanha2", 0, Facing::mirrored}}, {2000}, 619, 500, 1},
    {{1200, 1}, {{"obj9_torrefondo_chica"}}, {2800, 2600, 2400}, 450, 500, 2},
    {{900, 1}, {{"obj9_torrefondo_medio"}}, {1800, 1500, 1600}, 300, 300, 1.8},
    {{3000, 1}, {{"obj9_luz"}}, {3000, 3500, 3600}, -340, 599, 2.2},
};

constexpr double kMoonAhead = 560;
constexpr double kMountainSpacing = 1000;

// The rays of a light beam, in degrees from its middle. Each is drawn in several widths, which add up to a
// bright core.
constexpr std::array kRayAngles{-14.0, 0.0, 11.0};
constexpr std::array kRayWidths{1.0, 0.7, 0.4};

// A fan of moonlight that sways slowly.
class obj9_luz : public Instance {
 public:
  void create() override {
    angle = -70;
    alpha = 0.2;
    tint = {45, 52, 130};
    // Each beam draws its own speed, so that beams in view together need not sway alike.
    const double speed = random().choose({0.5, 0.6, 0.9, 1.5});
    sway_ = {.degreesPerFrame = speed, .fastest = 0.1, .phase = 90 - speed};
  }
  void update() override { angle += sway_.step(); }
  void draw(Canvas& canvas) override {
    for (const double turn : kRayAngles) {
      for (const double share : kRayWidths) {
        // Each of the nine draws starts from a fresh look; otherwise the turns and widths would
        // pile up.
        Look ray = look();
        ray.angle += turn;
        ray.yscale *= share;
        canvas.additive().draw(*this, ray);
      }
    }
  }

 private:
  Swing sway_;
};

// Mountains stand in mirrored pairs. Each shows another frame than its neighbours, so that no pair is alike.
class obj9_montanha2 : public Instance {
 public:
  void create() override {
    // A pair near x 1000 gets 1 for its mirrored mountain and 2 for its plain one, and the pair
    // near 2000 gets 3 and 4. At x 0 a mirrored one gets -1, which is why the number is wrapped
    // into the frame count. x and xscale must be set before create runs.
    holdFrame(wrap(2 * std::round(x / kMountainSpacing) - (xscale < 0 ? 1 : 0), frameCount()));
  }
};

// The moon is too far away to fall behind.
class obj9_luna : public Instance {
 public:
  void endFrame() override { x = world().camera->eye.x + kMoonAhead; }
};

}  // namespace

void FlightScenery::open(World& world) {
  for (const Opening& row : kOpening) {
    for (const double x : row.plain) world.spawn({row.kind, x, row.y, row.depth, row.scale, row.scale});
    for (const double x : row.mirrored) world.spawn({row.kind, x, row.y, row.depth, -row.scale, row.scale});
  }
  for (const Strand& strand : kStrands) spawners_.push_back(strand.spawner);
}

void FlightScenery::extend(Game& game, double cameraX) {
  for (std::size_t i = 0; i < kStrands.size(); ++i) {
    const std::optional<int> batch = spawners_[i].due(cameraX);
    if (!batch) continue;
    const Strand& strand = kStrands[i];
    // The distance is drawn once for the whole strand, so its pieces keep their spacing. With the
    // camera at 1000 and a draw of 2300, a tower's pieces stand at 3300 and 3293.
    const double x = cameraX + game.random().pick(strand.ahead);
    for (const Piece& piece : strand.pieces) {
      const bool mirrored =
          piece.facing == Facing::mirrored || (piece.facing == Facing::inTurn && *batch % 2 == 1);
      game.world().spawn({piece.kind, x + piece.dx, strand.y, strand.depth,
                          mirrored ? -strand.scale : strand.scale, strand.scale});
    }
  }
}

// Pieces under obj9_padreobjetos are removed once they are behind the camera. The moon has no such
// parent, as it moves along with the camera and is laid only once.
void addFlightScenery(Content& content) {
  content.addKinds({
      {"obj9_fondo", "obj9_padreobjetos", "spr_j9_fondo"},
      {"obj9_luna", "", "spr_j9_luna", behaviour<obj9_luna>()},
      {"obj9_luz", "obj9_padreobjetos", "spr_j9_luz", behaviour<obj9_luz>()},
      {"obj9_montanha1", "obj9_padreobjetos", "spr_j9_montanha1"},
      {"obj9_montanha2", "obj9_padreobjetos", "spr_j9_montanha2", behaviour<obj9_montanha2>()},
      {"obj9_torrefondo_chica", "obj9_padreobjetos", "spr_j9_torrefondo_chica"},
      {"obj9_torrefondo_medio", "obj9_padreobjetos", "spr_j9_torrefondo_medio"},
      {"obj9_torre1", "obj9_padreobjetos", "spr_j9_torre1"},
      {"obj9_torre2", "obj9_padreobjetos", "spr_j9_torre2"},
      {"obj9_muralla", "obj9_padreobjetos", "spr_j9_muralla"},
  });
}

}  // namespace zorvi::flight
