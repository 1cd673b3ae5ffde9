#include "games/archery/water.h"

namespace zorvi::archery {
namespace {

// The strip's far edge, and its extent from there.
constexpr double kFarY = 270, kFarZ = 140;
constexpr Vec3 kExtent{1926, 292, -250};
constexpr int kRows = 5;
constexpr double kOverhang = 100, kWaveReach = 30;
constexpr double kTileSize = 56, kTileDensity = 4;
constexpr Vec2 kTilesOnStrip{3.8, 2};

// The base texture is the last frame's scene. Each point of the strip mirrors what stands straight above it
// on the screen, so that the far shore meets its own image. The tile's red bends that, and its green glints.
constexpr Shader shader_agua2{R"(
uniform sampler2D textura;
uniform vec3 tiles;   // how many lie across and down the strip, and how far they have slid
uniform float shore;  // the height of the strip's far edge on the screen
void main() {
  vec3 ripple = texture(textura, fract(uv * tiles.xy - vec2(tiles.z, 0.0))).rgb;
  float bend = (ripple.r - 0.5) * (0.35 + uv.y);
  vec2 here = targetUv();
  vec2 source = vec2(here.x, max(shore - 1.25 * (here.y - shore), 0.03)) + bend * vec2(0.016, -0.028);
  vec3 mirrored = texture(image, source).rgb;
  vec3 deep = mix(vec3(0.16, 0.3, 0.48), vec3(0.08, 0.11, 0.3), smoothstep(0.0, 0.7, uv.y));
  vec3 glint = ripple.g * (vec3(0.14, 0.2, 0.28) + mirrored * 0.45);
  colour = vec4(deep + mirrored * vec3(0.5, 0.58, 0.64) + glint, 1.0);
})"};

}  // namespace

void obj1_Agua::create() {
  surf_tex_ = game().makeTarget(kTileSize, kTileSize, kTileDensity);
  game().canvasFor(surf_tex_).draw("spr_j1_agua", {.scale = 1 / kTileDensity});
}

void obj1_Agua::draw(Canvas& canvas) {
  if (!lastScene_) return;
  grados_ = (grados_ + 5) % 360;
  std::array<MeshPoint, std::size_t{2} * kRows> arrAgua;
  auto next = arrAgua.begin();
  for (int row = 0; row < kRows; ++row) {
    const double v = row / (kRows - 1.0), z = kFarZ + kExtent.z * v;
    const double left = x + kWaveReach * dsin(grados_ + 180 * row);
    *next++ = {left - kOverhang, waterLevelAt(z), z, 0, v};
    *next++ = {left + kExtent.x + kOverhang, waterLevelAt(z), z, 1, v};
  }
  conteoAgua_ = wrap(conteoAgua_ + 0.75, kTileSize);
  const double shore =
      Projection::perspective(world().camera.value(), kLandscape).fraction({x, kFarY, kFarZ}).y;
  canvas
      .shaded(shader_agua2,
              {{"tiles", {kTilesOnStrip.x, kTilesOnStrip.y, conteoAgua_ / kTileSize}}, {"shore", {shore}}})
      .sampling("textura", surf_tex_.sprite())
      .strip(lastScene_, arrAgua);
}

void obj1_Agua::drawOverlay(Canvas& canvas) { lastScene_ = canvas.frameImage(); }

double waterLevelAt(double depth) { return kFarY + kExtent.y * (depth - kFarZ) / kExtent.z; }

}  // namespace zorvi::archery
