/*
 * Furnishes the hall that scrolls past the climb. Walls, lamps and paintings come from tables
 * written for storey 0, and makeWallSet() spawns a copy of them raised by a storey's height for
 * each number it is given. The pieces stay where they are put and widen themselves when drawn,
 * while the sky is a single piece that follows the camera.
 */
#include "games/stairs/hall.h"

#include "core/swing.h"

namespace zorvi::stairs {
namespace {

constexpr double kMiddle = 230;  // of the camera's sway
constexpr double kWallScale = 0.58, kLampScale = 0.54;
constexpr double kFrameDepth = 8, kPortraitDepth = 7, kPortraitDrop = 2;
constexpr double kDarkWallTop = 220, kLightWallTop = 530;
// Paintings take on the shade of their wall, so that the stair and the pet stand out from them.
constexpr Colour kOnDarkWall = Colour::hex(0xac84a0), kOnLightWall = Colour::hex(0x9c94b8);

// The dark wall lies behind the light flights, and the light wall behind the dark ones.
const Placement kWallsAndLamps[] = {
    {"obj4_paredoscura1", kMiddle, kDarkWallTop, 10, kWallScale, kWallScale},
    {"obj4_paredoscura2", kMiddle, kDarkWallTop, 10, -kWallScale, kWallScale},
    {"obj4_paredclara1", kMiddle, kLightWallTop, 9, kWallScale, kWallScale},
    {"obj4_paredclara2", kMiddle, kLightWallTop, 9, -kWallScale, kWallScale},
    {"obj4_candelabro", 330, 196, -5, kLampScale, kLampScale},
    {"obj4_luz", 330, 196, -8, kLampScale, kLampScale},
};

// A frame and its sitter, which share place and scale. The sitter is null for an empty frame.
struct Painting {
  const char *frame, *sitter;
  Vec2 at;
  double scale;
};

// The owl has flown from the last one.
constexpr Painting kPaintings[] = {
    {"obj4_cuadro1", "obj4_viejo", {108, 310}, 0.50},  {"obj4_cuadro2", "obj4_gato", {92, 378}, 0.42},
    {"obj4_cuadro4", "obj4_hombre", {112, 434}, 0.40}, {"obj4_cuadro3", "obj4_buho", {366, 310}, 0.34},
    {"obj4_cuadro2", "obj4_viejo2", {358, 456}, 0.48}, {"obj4_cuadro4", "obj4_gato", {100, 616}, 0.42},
    {"obj4_cuadro2", "obj4_hombre", {358, 594}, 0.46}, {"obj4_cuadro1", "obj4_hombre", {88, 682}, 0.46},
    {"obj4_cuadro4", "obj4_viejo2", {230, 690}, 0.48}, {"obj4_cuadro1", "obj4_gato", {366, 758}, 0.38},
    {"obj4_cuadro2", "obj4_buho", {104, 752}, 0.42},   {"obj4_cuadro4", "obj4_hombre", {304, 776}, 0.32},
    {"obj4_cuadro3", nullptr, {174, 748}, 0.28},
};

// A chandelier, which swings to and fro in three seconds.
class Swinging : public HallPiece {
 public:
  // Sets only the angle to start from; update() adds the swing's steps to it.
  explicit Swinging(double firstAngle) { angle = firstAngle; }
  void update() override { angle += swing_.step(); }

 private:
  Swing swing_{.degreesPerFrame = 2, .fastest = 0.1};
};

// A chandelier's light.
class obj4_luz : public Swinging {
 public:
  obj4_luz() : Swinging(-5) { alpha = 0.2; }
  // Additive drawing brightens what lies behind the light instead of covering it.
  void draw(Canvas& canvas) override { canvas.additive().draw(*this, widened()); }
};

// The night beyond the windows: one picture, repeated far behind the wall wherever the camera looks.
class NightSky : public HallPiece {
 public:
  void draw(Canvas& canvas) override {
    const Camera& camera = world().camera.value();
    // Half the height seen at the sky's depth. Dividing by 360 halves the angle and turns degrees
    // into radians: at 60 degrees and a distance of 800 it gives about 462.
    const double reach = (depth - camera.eye.z) * std::tan(camera.fieldOfView * kPi / 360);
    Look tile = widened();
    tile.x = kMiddle;
    // Starts at a multiple of the picture's height, so the tiles stay put in the world while the
    // camera moves. With the view's top at 500 and a picture 300 high, the first tile lies at 300.
    tile.y = camera.eye.y - reach - wrap(camera.eye.y - reach, height());
    for (; tile.y < camera.eye.y + reach; tile.y += height()) canvas.draw(*this, tile);
  }
};

}  // namespace

Look HallPiece::widened() const {
  Look wide = look();
  // Without a camera nothing is squeezed, so the chandelier in the menu keeps its plain width.
  if (world().camera) wide.xscale *= kWideView;
  return wide;
}

// Spawns without looking for a set already there, so the caller must pass each storey once.
void makeWallSet(World& world, int storey) {
  const auto place = [&](Placement piece) -> Instance& {
    // Height grows downward, so storey 2 takes a piece from 310 to -930.
    piece.y -= kStorey * storey;
    return world.spawn(piece);
  };
  for (const Placement& piece : kWallsAndLamps) place(piece);
  for (const auto& [frame, sitter, at, scale] : kPaintings) {
    // Judged by the height in the table, before the storey is taken off, so every storey gets the
    // same shades: 456 counts as dark wall, 594 as light.
    const Colour shade = at.y < kLightWallTop ? kOnDarkWall : kOnLightWall;
    place({frame, at.x, at.y, kFrameDepth, scale, scale}).tint = shade;
    if (!sitter) continue;
    // Sitters to the right of the middle are mirrored, so the two sides face opposite ways.
    const double facing = at.x > kMiddle ? -1 : 1;
    // One nearer than its frame, or the two would lie at the same depth.
    place({sitter, at.x, at.y + kPortraitDrop, kPortraitDepth, scale * facing, scale}).tint = shade;
  }
}

void addHall(Content& content) {
  // The run removes pieces of this family once they are far below the camera. The sky stays out of
  // it, since its own y never changes and it would vanish as the camera climbs.
  const std::string family = "obj4_padreobjetos";
  const Behaviour still = behaviour<HallPiece>();
  content.addKinds({
      {family},
      {"obj4_cielo", "", "spr_j4_cielo", behaviour<NightSky>()},
      {"obj4_paredclara1", family, "spr_j4_paredclara", still},
      {"obj4_paredclara2", family, "spr_j4_paredclara", still},
      {"obj4_paredoscura1", family, "spr_j4_paredoscura", still},
      {"obj4_paredoscura2", family, "spr_j4_paredoscura", still},
      {"obj4_cuadro1", family, "spr_j4_cuadro1", still},
      {"obj4_cuadro2", family, "spr_j4_cuadro2", still},
      {"obj4_cuadro3", family, "spr_j4_cuadro3", still},
      {"obj4_cuadro4", family, "spr_j4_cuadro4", still},
      {"obj4_hombre", family, "spr_j4_hombre", still},
      {"obj4_gato", family, "spr_j4_gato", still},
      {"obj4_viejo", family, "spr_j4_viejo", still},
      {"obj4_viejo2", family, "spr_j4_viejo2", still},
      {"obj4_buho", family, "spr_j4_buho", still},
      {"obj4_candelabro", family, "spr_j4_candelabro", behaviour<Swinging>(-3.0)},
      {"obj4_luz", family, "spr_j4_luz", behaviour<obj4_luz>()},
  });
}

}  // namespace zorvi::stairs
