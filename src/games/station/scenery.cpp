/*
 * Lays the station's scenery from tables of pieces and registers their kinds. One table fills the
 * start of the room at once, and four bands then carry it on, each repeating a smaller table at
 * its own spacing. A band's table holds the room positions of its first batch, so those have to
 * follow on from where the opening table leaves off. extend() asks the band's spawner whether a
 * batch is due and shifts the table by one more spacing for each batch already laid.
 */
#include "games/station/scenery.h"

#include "core/swing.h"

namespace zorvi::station {
namespace {

// The tables negate kBig to mirror a piece, so a column listed twice at one x, once with each
// sign, gives the two sides of an arch.
constexpr double kBig = 1.21, kWallScale = 1.85;

// After the piece itself, a row says how many to lay and how far apart. The second floor row lays
// 16 pieces from 1000 in steps of 230, so its last one is at 4450. Changing where a row ends means
// moving the band that follows it.
const PieceRow kFirstStretch[] = {
    {{"obj3_piso", -50, 490, 0}, 5, 230},
    {{"obj3_piso", -50, 550, 1}, 5, 230},
    {{"obj3_piso", 1000, 490, 0}, 16, 230},
    {{"obj3_piso", 1000, 550, 1}, 16, 230},
    {{"obj3_columnacerca", -100, -50, 100, -kBig, kBig}, 2, 675},
    {{"obj3_columnacerca", -90, -50, 100, kBig, kBig}, 2, 675},
    {{"obj3_columnacerca", 1260, -50, 100, -kBig, kBig}, 3, 680},
    {{"obj3_columnacerca", 1260, -50, 100, kBig, kBig}, 3, 680},
    {{"obj3_ladrillo", 560, 100, 99, kBig, kBig}},
    {{"obj3_ladrillo", 1260, 100, 99, kBig, kBig}, 3, 680},
    {{"obj3_ladrillo2", 580, 200, 99, kBig, kBig}, 4, 680},
    {{"obj3_tapafondo", -100, -130, 100}, 14, 220},
    {{"obj3_tapafondo", -100, -280, 100}, 14, 220},
    {{"obj3_tapafondo", -100, -430, 100}, 14, 220},
    {{"obj3_tubo", -100, -60, 99, 2}, 7, 450},
    {{"obj3_fondo2", 150, 595, 400, kWallScale, kWallScale}, 6, 990},
    {{"obj3_fondo1", 150, 595, 400, kWallScale, kWallScale}, 6, 990},
    {{"obj3_tubocerca", -50, -60, 99}, 6, 1050},
    {{"obj3_tubocerca", 370, -60, 99, -1}, 6, 1050},
    {{"obj3_tubocerca2", 900, -60, 99, -kBig, kBig}},
    {{"obj3_tubocerca2", 2000, -60, 99, -kBig, kBig}, 4, 1050},
    {{"obj3_tubolejos", 0, -50, 105, kBig, kBig}, 4, 700},
    {{"obj3_tubolejos", 2730, -50, 105, kBig, kBig}},
    {{"obj3_tubolejos2", 500, -50, 105, -kBig, kBig}, 4, 700},
    {{"obj3_tubolejos2", 3230, -50, 105, -kBig, kBig}},
    {{"obj3_blur", -200, -50, 110}, 3, 700},
    {{"obj3_blur", 1880, -50, 110}, 2, 700},
    {{"obj3_cuerdaluz", 250, -50, 100, kBig, kBig}, 5, 680},
};

const PieceRow kFloor[] = {
    {{"obj3_piso", 4500, 490, 0, 2.2}},
    {{"obj3_piso", 4500, 550, 1, 2.2}},
};

// The columns of the first stretch stand at 1260, 1940 and 2620, so the next pair belongs at 3300,
// one step of 680 further on. The ceiling rows run from 2800 to 4560, well past one spacing, so
// those of neighbouring batches overlap.
const PieceRow kArches[] = {
    {{"obj3_columnacerca", 3300, -50, 100, -kBig, kBig}},
    {{"obj3_columnacerca", 3300, -50, 100, kBig, kBig}},
    {{"obj3_blur", 3200, -50, 110}},
    {{"obj3_tubo", 2680, -60, 99, 2}, 4, 450},
    {{"obj3_tapafondo", 2800, -130, 100}, 9, 220},
    {{"obj3_tapafondo", 2800, -280, 100}, 9, 220},
    {{"obj3_tapafondo", 2800, -430, 100}, 9, 220},
    {{"obj3_ladrillo", 3300, 100, 99, kBig, kBig}},
    {{"obj3_ladrillo2", 3300, 200, 99, kBig, kBig}},
    {{"obj3_tubolejos", 3650, -50, 105, -kBig, kBig}},
    {{"obj3_tubolejos2", 3900, -50, 105, -kBig, kBig}},
    {{"obj3_cuerdaluz", 3630, -50, 100, kBig, kBig}},
};

// Six wall pieces laid 990 apart from 150 end at 5100, which puts the next at 6090.
const PieceRow kBackWall[] = {
    {{"obj3_fondo2", 6090, 595, 400, kWallScale, kWallScale}},
    {{"obj3_fondo1", 6090, 595, 400, kWallScale, kWallScale}},
};

const PieceRow kNearPipes[] = {
    {{"obj3_tubocerca", 6100, -60, 99}},
    {{"obj3_tubocerca", 6520, -60, 99, -1}},
    {{"obj3_tubocerca2", 6050, -60, 99, -kBig, kBig}},
};

// A lamp's swing comes back to its start every 36 frames.
constexpr Swing kLampSwing{.degreesPerFrame = 10, .fastest = 0.6};

// The glow of a lamp, which sways with it.
class obj3_circuloluz : public Instance {
 public:
  void create() override {
    // Pairs with the lamp's starting angle of -5. Lamp and glow each step their own copy of
    // kLampSwing, one in degrees and the other in pixels, so they sway together only while both
    // copies start alike.
    x -= 5;
    alpha = 0.5;
  }
  void update() override { x += swing_.step(); }

 private:
  Swing swing_ = kLampSwing;
};

// A lamp that rocks on its cord.
class obj3_cuerdaluz : public Instance {
 public:
  void create() override {
    angle = -5;
    spawn<obj3_circuloluz>(x, y + 110, depth + 1);
  }
  void update() override { angle += swing_.step(); }

 private:
  Swing swing_ = kLampSwing;
};

// The lamplit haze under an arch.
class obj3_blur : public Instance {
 public:
  void create() override { alpha = 0.7; }
};

}  // namespace

void layFirstStretch(World& world) { lay(world, kFirstStretch); }

SceneryBand SceneryBand::floor() { return {{500, 6}, kFloor}; }
// One batch earlier than the others, or the last arch would end inside the view of a camera pulled right
// back.
SceneryBand SceneryBand::arches() { return {{680, 2}, kArches}; }
SceneryBand SceneryBand::backWall() { return {{990, 3}, kBackWall}; }
SceneryBand SceneryBand::nearPipes() { return {{1050, 3}, kNearPipes}; }

// Lays at most one batch a call. The count goes up after it is used, so the first batch lands at
// offset 0, just where its table puts it, and the floor's next ones at 500 and 1000.
bool SceneryBand::extend(World& world, double cameraX) {
  if (!spawner_.due(cameraX)) return false;
  lay(world, firstBatch_, spawner_.spacing * batches_++);
  return true;
}

// The family kind is registered here for trains and walkers too, which name it as their parent.
void addScenery(Content& content) {
  content.addKinds({
      {kWorldPieces},
      {"obj3_piso", kWorldPieces, "spr_j3_piso"},
      {"obj3_columnacerca", kWorldPieces, "spr_j3_columnacerca"},
      {"obj3_ladrillo", kWorldPieces, "spr_j3_ladrillo"},
      {"obj3_ladrillo2", kWorldPieces, "spr_j3_ladrillo2"},
      {"obj3_tapafondo", kWorldPieces, "spr_j3_tapafondo"},
      {"obj3_tubo", kWorldPieces, "spr_j3_tubo"},
      {"obj3_fondo1", kWorldPieces, "spr_j3_fondo1"},
      {"obj3_fondo2", kWorldPieces, "spr_j3_fondo2"},
      {"obj3_tubocerca", kWorldPieces, "spr_j3_tubocerca"},
      {"obj3_tubocerca2", kWorldPieces, "spr_j3_tubocerca2"},
      {"obj3_tubolejos", kWorldPieces, "spr_j3_tubolejos"},
      {"obj3_tubolejos2", kWorldPieces, "spr_j3_tubolejos2"},
      {"obj3_blur", kWorldPieces, "spr_j3_blur", behaviour<obj3_blur>()},
      {"obj3_cuerdaluz", kWorldPieces, "spr_j3_cuerdaluz", behaviour<obj3_cuerdaluz>()},
      {"obj3_circuloluz", kWorldPieces, "spr_j3_circuloluz", behaviour<obj3_circuloluz>()},
  });
}

}  // namespace zorvi::station
