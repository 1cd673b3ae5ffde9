#include "home/pet/thumbnail.h"

#include "core/inicial.h"
#include "home/pet/pet_drawer.h"

namespace zorvi {
namespace {

constexpr Size kFullSize{500, 854}, kThumbnail{100, 170};
constexpr Vec2 kFeet{250, 800};
constexpr double kShrink = 0.2;
constexpr double kPoseFrame = 105;
constexpr int kFaintestAlpha = 64;
constexpr Rect kCollisionBox{-45, -60, 45, 5};  // around the feet
// A third of a thumbnail pixel, as a fraction of the portrait.
constexpr Vec2 kSamplingStep{1 / (3.0 * kThumbnail.width), 1 / (3.0 * kThumbnail.height)};

// Shrinks cleanly: each pixel is the mean of nine samples `offset` apart.
constexpr Shader shader_Scale{R"(
uniform sampler2D textura;
uniform vec2 offset;
void main() {
  vec4 sum = vec4(0.0);
  for (int i = 0; i < 9; ++i) sum += texture(textura, uv + offset * vec2(i % 3 - 1, i / 3 - 1));
  colour = sum / 9.0 * tint;
})"};

}  // namespace

Sprite makeThumbnail(Game& game) {
  Skeleton model = stillPet(game.assets(), kPoseFrame);
  PetDrawer drawer;
  drawer.outfit = inicial(game).outfit;
  drawer.miEstado = Mood::muyfeliz;
  drawer.dress(game, model);

  const RenderTarget portrait = game.makeTarget(kFullSize.width, kFullSize.height);
  game.canvasFor(portrait).alphaTested(kFaintestAlpha).draw(model, {.x = kFeet.x, .y = kFeet.y});

  const RenderTarget thumbnail = game.makeTarget(kThumbnail.width, kThumbnail.height);
  game.canvasFor(thumbnail)
      .shaded(shader_Scale, {{"offset", {kSamplingStep.x, kSamplingStep.y}}})
      .sampling("textura", portrait.sprite())
      .draw(portrait.sprite(), {.scale = kShrink});
  return thumbnail.sprite(kFeet * kShrink, kCollisionBox);
}

}  // namespace zorvi
