/*
 * Sets up the witch's corner and animates it: her poses, the powder flash, the smoke and the soup.
 * Callers ask the witch for a throw or a laugh, and her update plays the matching sound, restarts
 * the flash halfway through a throw and brings her back to idle. The soup is composed from its own
 * picture and a moving water picture in off-screen targets before it reaches the screen.
 */
#include "games/candy/scenery.h"

namespace zorvi::candy {
namespace {

constexpr std::string_view kIdle = "parado2", kThrow = "colocandopolvo", kLaugh = "riendo";

constexpr Colour kPowderGreen{0, 128, 0};
constexpr Vec2 kLantern{480, 200};

constexpr Size kSoupTarget{400, 200};
constexpr int kWaterPeriod = 224;
constexpr int kWaterSpeed = 3;

// Bends the soup's picture under the water's crests and lights them.
constexpr Shader shader_j6_sopa{R"(
uniform sampler2D textura;
void main() {
  float crest = texture(textura, uv).g;
  vec4 soup = texture(image, uv + vec2(0.0, crest * 0.008));
  colour = vec4(mix(soup.rgb, vec3(0.94, 1.0, 0.8) * soup.a, crest * 0.75), soup.a) * tint;
})"};

}  // namespace

std::vector<Placement> witchAtCauldron(Vec2 foot) {
  // The other places hang on this height. For a foot at (135, 636) the mouth is at 552, the soup
  // at 562 and the witch at (290, 632).
  const double mouthY = foot.y - 84;
  return {
      {"obj6_caldero", foot.x, foot.y, 50},   {"obj6_Sopa", foot.x, mouthY + 10, 40},
      {"obj6_hervor", foot.x, mouthY, 30},    {"obj6_bruja", foot.x + 155, foot.y - 4, 20},
      {"obj6_explosion", foot.x, mouthY, 10},
  };
}

void obj6_bruja::create() {
  start(kIdle);
  skeleton().setDefaultMix(0.2);
  animationSpeed = 4;
}

void obj6_bruja::update() {
  // Nothing below applies while she idles, and idling must not run into the restart at the last
  // frame.
  if (skeleton().playing(kIdle)) return;
  if (skeleton().playing(kLaugh) && !seRio_) {
    seRio_ = true;
    audio().play("sound_risa_bruja");
  }
  // The powder flies halfway through the throw. The flag keeps the flash from restarting on each
  // later frame.
  if (skeleton().playing(kThrow) && !tiroPolvos_ && atLeast(frame(), frameCount() / 2.0)) {
    tiroPolvos_ = true;
    audio().play("sound_j6_humo");
    for (obj6_explosion& flash : all<obj6_explosion>()) flash.restart();
  }
  if (atLeast(frame(), frameCount() - 1)) start(kIdle);
}

void obj6_bruja::throwPowder(bool grand) {
  // A throw under way is never restarted; a laugh gives way to a grand throw but not to a plain
  // one.
  if (skeleton().playing(kIdle) || (grand && skeleton().playing(kLaugh))) start(kThrow);
}

void obj6_bruja::laugh() {
  if (skeleton().playing(kIdle)) start(kLaugh);
}

void obj6_bruja::start(std::string_view animation) {
  skeleton().play(animation);
  // Clearing both flags here lets each new animation make its sound once.
  tiroPolvos_ = seRio_ = false;
}

void obj6_explosion::create() {
  tint = kPowderGreen;
  holdFrame(frameCount() - 1);
}

void obj6_explosion::draw(Canvas& canvas) {
  canvas.additive().draw(*this);
  // Stops on the last frame so that the flash does not loop; restart sets the speed again.
  if (atLeast(frame(), frameCount() - 1)) animationSpeed = 0;
}

void obj6_explosion::restart() {
  setFrame(0);
  animationSpeed = 1;
}

void obj6_humo::create() {
  // Left to drawSmoke, which needs all the puffs drawn before any light.
  drawsItself = false;
  vly_ = -random().real(3, 5);
  setScale(0.2);
  xMax_ = random().real(0.8, 1);
}

void obj6_humo::update() {
  if (below(xscale, xMax_)) setScale(xscale + 0.1);
  y += vly_;
}

void drawSmoke(const World& world, const Canvas& canvas) {
  for (const obj6_humo& puff : world.all<obj6_humo>()) canvas.draw(puff);
  // A second pass, so that no puff covers the light on another.
  for (const obj6_humo& puff : world.all<obj6_humo>()) {
    const double facing = direction(puff.position(), kLantern) - 90;
    canvas.additive().draw("spr_j6_luz", {.x = puff.x, .y = puff.y, .scale = puff.xscale, .angle = facing});
  }
}

void obj6_Sopa::create() {
  for (RenderTarget* target : {&surf_, &surf_app_, &surf_tex_}) {
    *target = game().makeTarget(kSoupTarget.width, kSoupTarget.height);
  }
}

void obj6_Sopa::draw(Canvas& canvas) {
  const Canvas picture = canvas.into(surf_app_);
  Look centred = look();
  centred.x = width() / 2;
  // The 50 added here and the 60 taken off in the final draw leave the soup 10 above its own y,
  // which cancels the 10 that witchAtCauldron adds to the mouth's height.
  centred.y = height() / 2 + 50;
  picture.clear();
  picture.draw(sprite(), centred);

  const Canvas water = canvas.into(surf_tex_);
  conteoAgua_ = (conteoAgua_ + kWaterSpeed) % kWaterPeriod;
  // The shader reads green as the height of a crest, so black means still, unlit soup.
  water.clear(kBlack, 1);
  // Copies one period apart hide the wrap of the counter. At an offset of 100 they lie at -124,
  // 100 and 324.
  for (const int copy : {-kWaterPeriod, 0, kWaterPeriod}) {
    water.draw("spr_j6_agua", {.x = double(conteoAgua_ + copy), .y = 40, .yscale = 0.5});
  }

  const Canvas soup = canvas.into(surf_);
  soup.clear();
  soup.shaded(shader_j6_sopa).sampling("textura", surf_tex_.sprite()).draw(surf_app_.sprite(), {});
  canvas.draw(surf_.sprite(), {.x = x - width() / 2, .y = y - height() / 2 - 60});
}

}  // namespace zorvi::candy
