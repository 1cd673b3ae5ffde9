#include "home/pet/recolour.h"

#include "core/player/outfit.h"

namespace zorvi {
namespace {

constexpr double kCopyDensity = 1.5;  // as the wardrobe is baked

// Turns the hue by `Position` and keeps saturation, brightness and alpha; black when `Position3` is -1.
// Black keeps a colourless sheen where the picture is bright, so that its outlines and shines still show.
// The hue of a premultiplied colour is that of the plain one.
constexpr Shader shader_SBC{R"(
uniform float Position;
uniform float Position3;
void main() {
  vec4 source = texture(image, uv);
  float high = max(source.r, max(source.g, source.b));
  float low = min(source.r, min(source.g, source.b));
  float range = high - low;
  vec3 sextants = (source.gbr - source.brg) / max(range, 0.0001) + vec3(0.0, 2.0, 4.0);
  float hue = high == source.r ? sextants.r : high == source.g ? sextants.g : sextants.b;
  vec3 phase = mod(vec3(5.0, 3.0, 1.0) + hue + 6.0 * Position, 6.0);
  vec3 turned = high - range * clamp(min(phase, 4.0 - phase), 0.0, 1.0);
  float sheen = (0.22 * high * high + 0.24 * low * low) / max(source.a, 0.0001);
  colour = vec4(mix(turned, vec3(sheen), -Position3), source.a) * tint;
})"};

}  // namespace

Canvas recoloured(const Canvas& canvas, double colour) {
  if (colour == 0) return canvas;
  const double blackFlag = colour == kBlackColour ? -1 : 0;
  return canvas.shaded(shader_SBC, {{"Position", {colour}}, {"Position3", {blackFlag}}});
}

Sprite spriteSurf(Game& game, const Sprite& source, double colour) {
  if (colour == 0) return source;
  const Vec2 origin{-source->box.left, -source->box.top};
  const RenderTarget copy = game.makeTarget(source->width(), source->height(), kCopyDensity);
  recoloured(game.canvasFor(copy), colour).draw(source, {.x = origin.x, .y = origin.y});
  return copy.sprite(origin);
}

}  // namespace zorvi
