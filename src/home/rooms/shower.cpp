/*
 * Runs the shower from the open tap to the clean pet. While the tap is open, `update` counts
 * frames and makes drops, and once enough water has run and enough bubbles were made, it washes
 * the pet step by step until the bath is finished. The drops move by themselves but are drawn
 * together in `drawOverlay`, as one body of water. `conteo` times both the washing and the
 * rinsing.
 */
#include "home/rooms/shower.h"

#include "core/coins.h"
#include "core/inicial.h"
#include "home/pet/pet.h"
#include "home/rooms/soap.h"

namespace zorvi {
namespace {

constexpr int kFramesPerDrop = 2, kFramesToClean = 45, kFramesToRinse = 90;
constexpr int kBubblesToClean = 50;
constexpr double kCleaningStep = 0.05;
constexpr int kBathCoins = 20, kBathExperience = 15;

constexpr double kDown = 270, kDropSpeed = 5, kDropFloor = 620;
constexpr double kLightStep = 0.05, kLargestLight = 3;

constexpr double kWaterScale = 4;
constexpr Colour kWaterTint{220, 220, 255};

// The drops' soft alpha is a height field. Where it is high enough there is water, so neighbours melt
// together; its slope bends the room behind, darkens the rim and catches the light.
constexpr Shader shader_agua{R"(
uniform sampler2D app;
void main() {
  float height = texture(image, uv).a;
  if (height < 0.3) discard;
  vec2 texel = vec2(1.0 / 120.0, 1.0 / 214.0) * 0.6;
  vec2 slope = vec2(texture(image, uv + vec2(texel.x, 0.0)).a - texture(image, uv - vec2(texel.x, 0.0)).a,
                    texture(image, uv + vec2(0.0, texel.y)).a - texture(image, uv - vec2(0.0, texel.y)).a);
  vec3 room = texture(app, targetUv() + slope * 0.03).rgb * tint.rgb;
  vec3 water = mix(room, vec3(0.62, 0.9, 1.0), 0.5);
  water = mix(vec3(0.16, 0.42, 0.85), water, smoothstep(0.36, 0.6, height));
  water += smoothstep(0.2, 0.45, dot(slope, vec2(0.8, 0.6))) * smoothstep(0.5, 0.7, height) * 0.7;
  colour = vec4(min(water, 1.0), 1.0) * smoothstep(0.3, 0.4, height) * tint.a;
})"};

// A drop, which curves down from the shower head. The tap draws it.
class obj_gota : public Instance {
 public:
  obj_gota() {
    drawsItself = false;
    setScale(1.0 / 3);
  }
  void update() override {
    // Turns one degree a frame until the drop falls straight down: from 340 degrees that takes 70
    // frames, if the floor does not come first.
    if (angle > kDown) angle -= 1;
    moveBy(towards(angle, kDropSpeed));
    if (y > kDropFloor) destroy();
  }
};

// The gleam on a clean pet: it turns as it swells and shrinks away.
class obj_luz : public Instance {
 public:
  void create() override {
    setScale(0.1);
    audio().play("soundB_estrella");
  }
  void update() override {
    // `seAgrando` is false while the gleam swells and turns true at the largest size, about 58
    // steps up from 0.1; from then on it shrinks to nothing.
    setScale(xscale + (seAgrando ? -kLightStep : kLightStep));
    angle += 1;
    seAgrando = seAgrando || atLeast(xscale, kLargestLight);
    moveTo(first<obj_monito>()->position() + Vec2{70, -150});
    if (atMost(xscale, 0)) destroy();
  }
  void draw(Canvas& canvas) override { canvas.additive().draw(*this); }

 private:
  bool seAgrando = false;
};

}  // namespace

void object23::create() { surf = game().makeTarget(120, 214, 2); }

void object23::setOpen(bool open) {
  open_ = open;
  // Starts over on opening and closing alike, so `rinsing` turns false as soon as the tap is shut.
  conteo = 0;
  if (open) {
    audio().loop("soundB_agua");
  } else {
    audio().stop("soundB_agua");
  }
}

bool object23::rinsing() const { return conteo >= kFramesToRinse; }

void object23::update() {
  if (!open_) return;
  ++conteo;
  if (++conteoGotas >= kFramesPerDrop) makeDrop();
  if (conteo < kFramesToClean || first<obj_jabon>()->bubblesMade() < kBubblesToClean) return;
  // `wash` stands first so that it runs in each of these frames, even after `seBanho` is set; the
  // flag only keeps `finishBath` from running again.
  if (inicial(*this).needs.wash(kCleaningStep) && !seBanho) finishBath();
}

void object23::makeDrop() {
  conteoGotas = 0;
  // One random number both shifts and tilts the drop, so the water fans out: 25 to the right
  // starts at 340 degrees, 20 to the left at 295.
  const double spread = random().real(-20, 25);
  auto& drop = spawn<obj_gota>(x + spread, y + random().real(-10, 10), first<obj_monito>()->depth - 100);
  drop.angle = 315 + spread;
}

void object23::finishBath() {
  seBanho = true;
  const obj_monito& pet = *first<obj_monito>();
  spawn<obj_luz>(x, y, pet.depth - 1000);
  obj_Inicial& start = inicial(*this);
  // The gleam has been spawned by now in either case; only the coins and the experience depend on
  // this call.
  if (!start.needs.finishBath()) return;
  game().debug("gano 15 exp y 20 monedas");
  payCoins(game(), kBathCoins, {pet.x, pet.y - 150});
  start.saves.addExperience(kBathExperience);
}

void object23::drawOverlay(Canvas& canvas) {
  const auto drops = all<obj_gota>();
  if (drops.empty()) return;
  const Canvas water = canvas.into(surf);
  water.clear();
  for (const auto& drop : drops) {
    // Goes from room to view to the small target: a drop at (240, 400) in the view lands at (60,
    // 100), and the final draw enlarges it four times again.
    const Vec2 at = (drop.position() - world().view()) / kWaterScale;
    Look look = drop.look();
    look.x = at.x;
    look.y = at.y;
    water.draw(drop, look);
  }
  canvas.shaded(shader_agua)
      .sampling("app", canvas.frameImage())
      .draw(surf.sprite(), {.x = 10, .y = -5, .scale = kWaterScale, .tint = kWaterTint});
}

void addShower(Content& content) {
  content.addKinds({
      {"object23", "", "spr_ducha", behaviour<object23>()},
      {"obj_gota", "", "spr_gota", behaviour<obj_gota>()},
      {"obj_luz", "", "spr_luzLimpio", behaviour<obj_luz>()},
  });
}

}  // namespace zorvi
