#include "games/archery/water.h"

namespace zorvi::archery {
namespace {

// The strip's far edge, and its extent from there.
constexpr double kFarY = 270, kFarZ = 140;
constexpr Vec3 kExtent{1926, 292, -250};
constexpr int kRows = 5;
constexpr double kOverhang = 100, kWaveReach = 30;
constexpr double kTileSize = 56;
constexpr Size kSurface{427, 240};
// The scene stands upside down in the reflection, from this y upward.
constexpr double kMirrorFoot = 160, kMirrorScale = -0.35;
constexpr double kDensity = 1.5;  // the targets are stretched over far more than a screen

// The tiles' red bends the reflection and their green glints. Each point of the strip mirrors what stands
// straight above it on the screen, so that the far shore meets its own image. `farRow` and `nearRow` tell
// where the strip's edges lie in the reflection: left end, right end, height, and distance from the eye.
constexpr Shader shader_agua2{R"(
uniform sampler2D textura;
uniform vec4 farRow, nearRow;
uniform float filled;  // how much of the reflection's width the scene covers
void main() {
  vec3 ripple = texture(textura, vec2(uv.x, uv.y * 0.92)).rgb;
  float bend = (ripple.r - 0.5) * (0.35 + uv.y);
  vec4 row = mix(farRow, nearRow, uv.y * nearRow.w / mix(farRow.w, nearRow.w, uv.y));
  vec2 source = vec2(mix(row.x, row.y, uv.x), min(farRow.z + 1.25 * (farRow.z - row.z), 0.65));
  source += bend * vec2(0.012, 0.02);
  vec3 mirrored = texture(image, vec2(min(source.x, filled - 0.01), source.y)).rgb;
  vec3 deep = mix(vec3(0.1, 0.22, 0.36), vec3(0.03, 0.05, 0.17), smoothstep(0.0, 0.6, uv.y));
  vec3 glint = ripple.g * (vec3(0.08, 0.13, 0.18) + mirrored * 0.35);
  colour = vec4(deep + mirrored * vec3(0.42, 0.5, 0.55) + glint, 1.0);
})"};

}  // namespace

void obj1_Agua::draw(Canvas& canvas) {
  if (!surf_) return;
  grados_ = (grados_ + 5) % 360;
  std::array<MeshPoint, std::size_t{2} * kRows> arrAgua;
  auto next = arrAgua.begin();
  for (int row = 0; row < kRows; ++row) {
    const double v = row / (kRows - 1.0), z = kFarZ + kExtent.z * v;
    const double left = x + kWaveReach * dsin(grados_ + 180 * row);
    *next++ = {left - kOverhang, waterLevelAt(z), z, 0, v};
    *next++ = {left + kExtent.x + kOverhang, waterLevelAt(z), z, 1, v};
  }
  canvas.strip(surf_.sprite(), arrAgua);
}

void obj1_Agua::drawOverlay(Canvas& canvas) {
  if (!surf_) {
    surf_ = game().makeTarget(kSurface.width, kSurface.height, kDensity);
    surf_app_ = game().makeTarget(kSurface.width, kSurface.height, kDensity);
    surf_tex_ = game().makeTarget(213, 120, 2 * kDensity);
    canvas.into(surf_tex_).clear(kBlack, 1);
  }
  drawReflection(canvas);
  drawTiles(canvas.into(surf_tex_));
  canvas.into(surf_)
      .shaded(shader_agua2, {{"farRow", edgeInReflection(kFarZ)},
                             {"nearRow", edgeInReflection(kFarZ + kExtent.z)},
                             {"filled", {kLandscape.width * spread() / kSurface.width}}})
      .sampling("textura", surf_tex_.sprite())
      .draw(surf_app_.sprite(), {});
}

// A camera that stands farther back sees more of the strip, so its picture is spread wider.
double obj1_Agua::spread() const { return 0.3 + 0.2 * (world().camera.value().eye.z + 425) / -350; }

std::array<double, 4> obj1_Agua::edgeInReflection(double z) const {
  const Camera& camera = world().camera.value();
  const auto find = [&](double atX) {
    const Vec2 seen = Projection::perspective(camera, kLandscape).fraction({atX, waterLevelAt(z), z});
    return Vec2{seen.x * kLandscape.width * spread() / kSurface.width,
                (kMirrorFoot + seen.y * kLandscape.height * kMirrorScale) / kSurface.height};
  };
  const Vec2 left = find(x - kOverhang), right = find(x + kExtent.x + kOverhang);
  return {left.x, right.x, left.y, z - camera.eye.z};
}

void obj1_Agua::drawReflection(const Canvas& canvas) {
  const Sprite scene = canvas.frameImage();
  const Canvas mirror = canvas.into(surf_app_);
  mirror.clear(kBlack, 1);
  mirror.additive().draw(scene, {.y = kMirrorFoot, .xscale = spread(), .yscale = kMirrorScale});
}

void obj1_Agua::drawTiles(const Canvas& canvas) {
  conteoAgua_ = wrap(conteoAgua_ + 0.75, kTileSize);
  for (const double top : {0.0, kTileSize}) {
    for (int column = -1; column < 4; ++column) {
      canvas.draw("spr_j1_agua", {.x = conteoAgua_ + kTileSize * column, .y = top, .scale = 0.25});
    }
  }
}

double waterLevelAt(double depth) { return kFarY + kExtent.y * (depth - kFarZ) / kExtent.z; }

}  // namespace zorvi::archery
