// The pet's own life: idling, eating and sleeping, its mood, and how it is drawn.
#include "home/pet/pet.h"

#include "core/inicial.h"
#include "home/rooms/camara.h"

namespace zorvi {
namespace {

// Seconds of blending between animations, and the pairs that differ.
constexpr double kUsualMix = 0.2;
// One direction each. "mejillaiz" eases back to "parado" in half a second, but the way there is
// not listed and takes the usual mix.
struct Mix {
  std::string_view from, to;
  double seconds;
};
constexpr std::array<Mix, 8> kMixes{{
    {"clickrapido4", "parado", 0.1},
    {"parado", "clickrapido4", 0.1},
    {"golpecabeza", "parado", 0.1},
    {"parado", "golpecabeza", 0.1},
    {"mejillaiz", "parado", 0.5},
    {"mejillader", "parado", 0.5},
    {"paradomareado", "furioso1", 0},
    {"paradomareado", "furioso2", 0},
}};

constexpr double kMouthAboveBone = 60;
constexpr int kFramesPerBite = 30, kMealEndsEarly = 30;
constexpr int kAngryFrames = 600, kSpellsToFury = 3;
// A need at or below these makes the pet cross, shows on it, and keeps it from its best mood.
constexpr double kMiserable = 0.2, kLow = 0.5, kContent = 0.9;
constexpr double kFattest = 1.2;
constexpr int kLidsShutAfter = 28, kLidsShutUntil = 40;
constexpr Vec2 kBubbleFromMouthBone{60, -250};

// The pet bathes in nothing but its eyelashes and beard.
Outfit undressed(Outfit outfit) {
  // The outfit came in by value, so the player's own clothes stay as they are.
  outfit.varLentes = outfit.varRopa = outfit.varTraje = outfit.varCollar = {};
  outfit.varSombrero = outfit.varSombreroM = {};
  return outfit;
}

}  // namespace

void obj_monito::create() {
  const obj_Inicial& player = inicial(*this);
  drawer_.outfit = inBath() ? undressed(player.outfit) : player.outfit;
  // Has to come before `sleep`, which replaces the idle animation and stops the blinking that this
  // starts.
  create_dibujoMonito(*this);
  if (!player.needs.despierto() && world().room() == "room_dormitorio") {
    accion = PetAction::sleeping;
    sleep();
  }
  skeleton().setDefaultMix(kUsualMix);
  for (const Mix& mix : kMixes) skeleton().setMix(mix.from, mix.to, mix.seconds);

  for (Handle<>& glow : miLuz) {
    glow = spawn("obj_LuzOjos", x, y, depth);
    // `drawEyeGlow` paints the glows itself, after the pet and with additive blending.
    glow->drawsItself = false;
    glow->alpha = 0.4;
  }
}

void obj_monito::update() {
  miLuz[0]->moveTo(bonePosition("bone25"));
  miLuz[1]->moveTo(bonePosition("bone26"));
  if (inBath()) bathBones = {bonePosition("bone"), bonePosition("bone2"), bonePosition("bone4")};

  // The remaining actions belong to `reactToTouches`, which moves them on by itself.
  if (accion == PetAction::idle) {
    idle();
  } else if (accion == PetAction::eating) {
    eat();
  } else if (accion == PetAction::sleeping) {
    sleep();
  } else if (accion == PetAction::disgust) {
    begin("asco", "soundM_no");
    if (finished()) accion = PetAction::idle;
  }
  // The crouch lasts only as long as the finger that makes it.
  if (accionAnterior == PetAction::headPressed && accion != PetAction::headPressed)
    skeleton().clear(kCrouchTrack);
  // Stored after the actions have run, since `idle` compares it with `accion` to notice that the
  // pet has just come back to idling.
  accionAnterior = accion;

  // A `cuerpo` of 0 gives 1.2, 0.5 gives 1.1 and 1 gives the normal width. Only the width of the
  // two bones changes.
  const double girth = std::lerp(kFattest, 1, inicial(*this).needs.cuerpo());
  skeleton().setBoneScale("bone5", girth, 1);
  skeleton().setBoneScale("bone6", girth, 1);
}

Vec2 obj_monito::mouthPoint() const { return bonePosition("bone4") - Vec2{0, kMouthAboveBone}; }

// Can be called every frame of an action: the sound and the animation start only on the first.
bool obj_monito::begin(std::string_view animation, std::string_view sound) {
  if (skeleton().playing(animation)) return false;
  audio().play(sound);
  skeleton().play(animation);
  return true;
}

// One step of the animation is taken off as well, so the end is noticed before the track passes
// it. At speed 4, 100 frames with `early` 30 count as finished from frame 66.
bool obj_monito::finished(int early) const { return atLeast(frame(), frameCount() - animationSpeed - early); }

bool obj_monito::inBath() const { return world().room() == "room_banho"; }

void obj_monito::idle() {
  // `accionAnterior` is empty at first, so the first idle frame also passes here.
  if (accionAnterior != PetAction::idle || !skeleton().playing("parado")) {
    skeleton().play("parado");
    skeleton().play("parpadeo", kBlinkTrack);
  }
  drawer_.miEstado = idleMood();

  const camara* home = first<camara>();
  if (home && home->free()) {
    for (int touch = 0; touch < kTouches; ++touch) {
      // No early exit: if several touches begin in one frame, the pupils follow the last.
      if (!input().touch(touch).pressed) continue;
      apreto = true;
      dev = touch;
    }
  }
  if (input().touch().released) apreto = false;
}

void obj_monito::eat() {
  drawer_.miEstado = Mood::feliz;
  apreto = false;
  if (begin("tragando", "soundM_mascar")) conteoComiendo = 0;
  // The count starts at 0 on the first frame of the meal and rises at once, so the first bite
  // sounds on the 30th frame.
  if (++conteoComiendo >= kFramesPerBite) {
    audio().play("soundM_mordida");
    conteoComiendo = 0;
  }
  if (finished(kMealEndsEarly)) accion = PetAction::idle;
}

// Called every frame of sleep, but acts only once. Clearing the blink track also puts out the eye
// glow, which needs "parpadeo" to be playing; `idle` starts it again.
void obj_monito::sleep() {
  if (skeleton().playing("durmiendo")) return;
  skeleton().play("durmiendo");
  skeleton().clear(kBlinkTrack);
}

Mood obj_monito::idleMood() {
  obj_Inicial& player = inicial(*this);
  if (player.estaGolpeado) {
    // Only `idle` calls this, so time spent on other actions does not calm the pet. On the frame
    // the anger ends `golpes` is already 0, so even a furious pet looks merely cross for that
    // frame.
    if (++conteoEnojado >= kAngryFrames) {
      player.estaGolpeado = false;
      conteoEnojado = golpes = 0;
    }
    return golpes >= kSpellsToFury ? Mood::muyenojado : Mood::enojado;
  }
  const Needs& needs = player.needs;
  // The worst need alone decides: 0.15 makes the pet cross, 0.6 leaves it normal and 0.95 makes it
  // blush. Cleanliness has no part in this.
  const double worst = std::min({needs.stored(Need::energia), needs.stored(Need::vida),
                                 needs.stored(Need::hambre), needs.stored(Need::diversion)});
  if (atMost(worst, kMiserable)) return Mood::enojado;
  return atMost(worst, kContent) ? Mood::normal : Mood::muyfeliz;
}

void obj_monito::draw(Canvas& canvas) {
  drawer_.dibujarMonito(canvas, *this, condition());
  drawEyeGlow(canvas);
  if (atMost(inicial(*this).needs.stored(Need::hambre), kLow)) drawHungerBubble(canvas);
}

// Moves the gaze on by one step, so it must run once a frame; a second call would make the pupils
// ease twice as fast.
PetCondition obj_monito::condition() {
  if (inBath()) apreto = false;
  const auto finger = apreto ? std::optional(input().touch(dev).room) : std::nullopt;
  const auto [left, right] = gaze_.step({bonePosition("bone17"), bonePosition("bone18")}, finger);
  const Needs& needs = inicial(*this).needs;
  // The gaze is in room pixels but the offsets apply inside the scaled skeleton: at `yscale` 0.5,
  // 10 pixels become 20. Dirt is the reverse of cleanliness, 0 for a clean pet.
  return {.sick = atMost(needs.stored(Need::vida), kLow),
          .tired = atMost(needs.stored(Need::energia), kLow),
          .dirt = 1 - needs.stored(Need::limpieza),
          .pupils = {left / yscale, right / yscale}};
}

void obj_monito::drawEyeGlow(const Canvas& canvas) const {
  if (!skeleton().playing("parpadeo", kBlinkTrack)) return;
  const double blink = skeleton().frame(kBlinkTrack);
  // While the lids are shut, from just after frame 28 to frame 40 of the blink, no light may shine
  // through them.
  if (above(blink, kLidsShutAfter) && atMost(blink, kLidsShutUntil)) return;

  const Canvas light = canvas.additive();
  for (const Handle<>& glow : miLuz) light.draw(*glow);
  const Vec2 at = (miLuz[0]->position() + miLuz[1]->position()) / 2;
  light.draw("sprite4",
             {.x = at.x, .y = at.y, .xscale = xscale, .yscale = yscale, .tint = kRed, .alpha = 0.3});
  light.draw("sprite5", {.x = at.x, .y = at.y, .xscale = 2 * xscale, .yscale = 1.5 * yscale, .alpha = 0.05});
}

void obj_monito::drawHungerBubble(const Canvas& canvas) {
  // Made at the first hunger and kept for later. It does not draw itself, so it shows only in the
  // frames that ask for it.
  if (!miObjHambre) {
    miObjHambre = spawn("obj_dialogHambre", x, y, depth - 1);
    miObjHambre->drawsItself = false;
  }
  // The absolute scale keeps the bubble on the same side when the pet is mirrored.
  miObjHambre->moveTo(bonePosition("bone4") + kBubbleFromMouthBone * std::abs(xscale));
  canvas.draw(*miObjHambre);
}

}  // namespace zorvi
