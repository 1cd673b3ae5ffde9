#pragma once

#include <array>
#include <cstdint>

#include "home/pet/gaze.h"
#include "home/pet/pet_drawer.h"

namespace zorvi {

// What the pet is doing. Feeding sets `eating` and `disgust`, the sleep button `sleeping` and `idle`.
enum class PetAction : std::uint8_t {
  idle,
  eating,
  sleeping,
  headPressed,
  jumping,
  leftFootPulled,
  playingOut,  // a reaction runs to the end of its animation
  rightFootPulled,
  laughing,
  leftCheekPulled,
  rightCheekPulled,
  disgust,
};

// The pet as it lives in a home room: dressed, with a mood that follows its needs, and ticklish.
class obj_monito : public Instance {
 public:
  void create() override;
  void update() override;
  void draw(Canvas& canvas) override;

  // The touch reactions, run by the home controller in its frame begin. A press on the pet takes `agarrado`.
  void reactToTouches(Handle<>& agarrado);
  // Where food is taken, in the room.
  Vec2 mouthPoint() const;
  Mood miEstado() const { return drawer_.miEstado; }

  PetAction accion = PetAction::idle;
  // In the bath, where "bone", "bone2" and "bone4" are, from low to high. The bubbles ride them.
  std::array<Vec2, 3> bathBones{};

 private:
  struct Pull;
  static constexpr int kCrouchTrack = 2;

  // Starts an animation with its sound, unless it is playing. Says whether it did.
  bool begin(std::string_view animation, std::string_view sound);
  // Whether track 0 is within `early` frames of its end.
  bool finished(int early = 0) const;
  bool inBath() const;

  void idle();
  void eat();
  void sleep();
  Mood idleMood();

  void takePress(int touch, Handle<>& agarrado);
  void pressHead();
  void tapHead();
  void pull(const Pull& part);
  void laugh();
  void playOut();

  PetCondition condition();
  void drawEyeGlow(const Canvas& canvas) const;
  void drawHungerBubble(const Canvas& canvas);

  PetDrawer drawer_;
  Gaze gaze_;
  std::optional<PetAction> accionAnterior;
  bool apreto = false;  // the pupils follow touch `dev`
  int dev = 0;          // the touch that is followed, or that drives a reaction
  Vec2 pressedAt_;
  int conteoGolpeCabeza = 0;  // frames since the head was pressed
  int conteoRisa = 0;         // frames of laughing left
  int conteoComiendo = 0;     // frames since the last bite
  int cantmareado = 0;        // head taps toward dizziness
  int golpes = 0;             // dizzy spells since it last calmed down
  int conteoEnojado = 0;      // idle frames toward calming down
  std::array<Handle<>, 2> miLuz;
  Handle<> miObjHambre;
};

}  // namespace zorvi
