// The pet's reactions to touches: pulled cheeks and feet, a tapped or pressed head, a tickled belly.
#include "core/inicial.h"
#include "home/pet/pet.h"

namespace zorvi {
namespace {

// A touch zone: a circle of `radius` pixels around a bone, moved by `offset` at the pet's scale.
struct Zone {
  std::string_view bone;
  Vec2 offset;
  // In room pixels at any size of the pet: `takePress` scales the offset but not the radius.
  double radius;
  PetAction starts;
};
// The first that holds a press takes it.
constexpr std::array<Zone, 6> kZones{{
    {"bone16", {}, 70, PetAction::leftCheekPulled},
    {"bone13", {}, 70, PetAction::rightCheekPulled},
    {"bone44", {0, -60}, 110, PetAction::headPressed},
    {"root", {-150, -30}, 70, PetAction::leftFootPulled},
    {"root", {150, -30}, 70, PetAction::rightFootPulled},
    {"bone2", {}, 70, PetAction::laughing},
}};

constexpr double kTapReach = 30;
// A press of up to 10 frames is a quick tap, 11 to 30 a slow one, and a longer one without a drag
// does nothing.
constexpr int kQuickTapFrames = 10, kSlowTapFrames = 30, kTapsToDizziness = 4;
constexpr double kFullCrouchDrag = 120, kCrouchFrameToJump = 10;
constexpr double kTickleReach = 120;
constexpr int kLaughFrames = 30;
constexpr int kPullEndsEarly = 30;
constexpr double kShoutFrom = 50, kShoutUntil = 55;

}  // namespace

// A part that the finger pulls sideways, which sets the frame of its animation.
struct obj_monito::Pull {
  PetAction action;
  std::string_view animation;
  double framesPerPixel;  // negative for a pull to the left
  // Both in animation frames. Let go at `frameToSnap` or beyond, the part snaps back with a sound;
  // before it, the pet simply returns to idling.
  double lastFrame, frameToSnap;

  static const std::array<Pull, 4> kAll;
};
// A foot snaps after 30 pixels. A cheek moves half a frame a pixel, so it needs 50 pixels to reach
// frame 25 and stops at 96.
const std::array<obj_monito::Pull, 4> obj_monito::Pull::kAll{{
    {PetAction::leftFootPulled, "pieizquierdo", -1, 60, 30},
    {PetAction::rightFootPulled, "piederecho", 1, 60, 30},
    {PetAction::leftCheekPulled, "mejillaiz", -0.5, 48, 25},
    {PetAction::rightCheekPulled, "mejillader", 0.5, 48, 25},
}};

void obj_monito::reactToTouches(Handle<>& agarrado) {
  for (int touch = 0; touch < kTouches; ++touch) {
    // `takePress` changes both `accion` and `agarrado`, so at most one press is taken, and its
    // reaction begins in this same call.
    if (accion == PetAction::idle && !agarrado && input().touch(touch).pressed) takePress(touch, agarrado);
  }
  // Waits for idling, so the last tap's animation ends before the dizziness begins.
  if (accion == PetAction::idle && cantmareado >= kTapsToDizziness) {
    cantmareado = 0;
    ++golpes;
    begin("paradomareado", "soundM_atontado");
    accion = PetAction::playingOut;
  }

  if (accion == PetAction::headPressed) pressHead();
  // Comes after the head press, so a release that turns into a jump starts it without losing a
  // frame.
  if (accion == PetAction::jumping) {
    begin("saltando", "soundM_saltando");
    if (finished()) accion = PetAction::idle;
  }
  for (const Pull& part : Pull::kAll) {
    if (accion == part.action) pull(part);
  }
  if (accion == PetAction::laughing) laugh();
  if (accion == PetAction::playingOut) playOut();
}

void obj_monito::takePress(int touch, Handle<>& agarrado) {
  const Vec2 point = input().touch(touch).room;
  const auto zone = std::ranges::find_if(kZones, [&](const Zone& each) {
    return distance(point, bonePosition(each.bone) + each.offset * std::abs(xscale)) <= each.radius;
  });
  if (zone == kZones.end()) return;

  agarrado = *this;
  dev = touch;
  pressedAt_ = point;
  // With the laugh count at 0, laughing goes on only if `laugh` finds the finger still on the
  // belly.
  conteoGolpeCabeza = conteoRisa = 0;
  accion = zone->starts;
  if (accion == PetAction::laughing) {
    skeleton().play("risa2");
    drawer_.miEstado = Mood::feliz;
  }
}

void obj_monito::pressHead() {
  ++conteoGolpeCabeza;
  const Touch& finger = input().touch(dev);
  if (!skeleton().playing("preparandosalto", kCrouchTrack)) skeleton().play("preparandosalto", kCrouchTrack);
  // Only the first half of the animation is the crouch. With 60 frames, a drag of 60 pixels down
  // gives frame 15, and 120 or more stops at 28. The animation needs at least 4 frames, or the
  // upper limit of the clamp would fall below the lower.
  const double middle = skeleton().frameCount(kCrouchTrack) / 2.0;
  const double crouch =
      std::clamp((finger.room.y - pressedAt_.y) / kFullCrouchDrag * middle, 0.0, middle - 2);
  skeleton().setFrame(crouch, kCrouchTrack);

  if (!finger.released) return;
  // Beyond 30 pixels it was a drag, not a tap, and only a deep enough crouch makes it jump. An
  // upward or sideways drag leaves the crouch near 0 and ends in idling.
  if (distance(finger.room, pressedAt_) > kTapReach) {
    accion = atLeast(crouch, kCrouchFrameToJump) ? PetAction::jumping : PetAction::idle;
  } else if (conteoGolpeCabeza <= kSlowTapFrames) {
    tapHead();
  } else {
    accion = PetAction::idle;
  }
}

void obj_monito::tapHead() {
  const bool quick = conteoGolpeCabeza <= kQuickTapFrames;
  begin(quick ? "clickrapido4" : "golpecabeza", "soundM_soltado");
  if (!quick) drawer_.miEstado = Mood::asustado;
  // Quick and slow taps both count, and they need not follow closely: the count goes back only
  // when dizziness starts.
  ++cantmareado;
  accion = PetAction::playingOut;
}

void obj_monito::pull(const Pull& part) {
  begin(part.animation, "soundM_estirando");
  const double pulled = input().touch(dev).room.x - pressedAt_.x;
  // Set anew each frame, so the finger and not time drives the animation. A cheek at -0.5 pulled
  // 40 pixels left shows frame 20; a pull the wrong way stays at 0.
  setFrame(std::clamp(pulled * part.framesPerPixel, 0.0, part.lastFrame));

  if (!input().touch().released) return;
  if (atLeast(frame(), part.frameToSnap)) {
    audio().play("soundM_soltado");
    accion = PetAction::playingOut;
  } else {
    accion = PetAction::idle;
  }
}

void obj_monito::laugh() {
  audio().playOnce("soundM_risa");
  --conteoRisa;
  const Touch& finger = input().touch(dev);
  // Each frame of tickling renews the 30 frames, so the laugh outlasts the finger by that long.
  // The reach is wider than the 70 pixels that start it, so small slips do not stop it.
  if (finger.held && distance(finger.room, bonePosition("bone2")) < kTickleReach) conteoRisa = kLaughFrames;
  if (conteoRisa <= 0) accion = PetAction::idle;
}

void obj_monito::playOut() {
  const std::string_view animation = skeleton().animation();
  // A span of frames, so that a step past frame 50 still meets it.
  if (atLeast(frame(), kShoutFrom) && atMost(frame(), kShoutUntil)) {
    if (animation == "furioso1") audio().playOnce("soundM_enojado");
    if (animation == "furioso2") audio().playOnce("soundM_muyenojado");
  }

  // The animation's name is the only trace of what led here, as `accion` no longer tells.
  const bool afterPull = std::ranges::count(Pull::kAll, animation, &Pull::animation) > 0;
  if (!finished(afterPull ? kPullEndsEarly : 0)) return;
  accion = PetAction::idle;
  if (animation != "paradomareado") return;

  // The first dizzy spell leaves it cross; each further one ends in a fit of rage.
  conteoEnojado = 0;
  // `golpes` already includes this spell: 1 marks the player as hurt, 2 plays "furioso1" and 3 or
  // more "furioso2". The rage comes back through this method, and since its name is not
  // "paradomareado" it then ends in idling.
  if (golpes == 1) {
    inicial(*this).estaGolpeado = true;
  } else {
    skeleton().play(golpes == 2 ? "furioso1" : "furioso2");
    accion = PetAction::playingOut;
  }
}

}  // namespace zorvi
