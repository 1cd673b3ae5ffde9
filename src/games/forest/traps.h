// The six traps. Their cycles and the shapes that kill are in assets/skeletons/forest_traps.skel.
#pragma once

#include <array>

#include "core/swing.h"
#include "games/forest/tables.h"
#include "platform/game.h"

namespace zorvi::forest {

struct TrapForm;

// Plays its cycle for ever, with dust and a sound at each blow.
class Trap : public Instance {
 public:
  explicit Trap(TrapKind which) : kind(which) {}
  void create() override;
  void update() override;

  // Whether touching it ends the run.
  virtual bool lethal() const { return true; }
  // For the camera, while this is the nearest trap: true once for each blow that shakes the ground.
  bool shakesNow();

  const TrapKind kind;

 private:
  const TrapForm& form() const;
  void throwDust();
  void sonidos_j0();

  // A trap has at most two blows a cycle.
  std::array<bool, 2> dusted_{};
  std::array<Voice, 2> miAudio_{};
  int conteo_ = 0;
  bool shaken_ = false;
};

// Spins, and rides down its rail and up again.
class obj0_cierracircular : public Trap {
 public:
  obj0_cierracircular() : Trap(TrapKind::circularSaw) {}
  void update() override;

  Swing swing{.degreesPerFrame = 3.5, .fastest = 10};
};

// The invisible line at which a trap counts as passed.
class obj0_linea : public Instance {
 public:
  explicit obj0_linea(TrapKind kind) : trap(kind) {}

  const TrapKind trap;
  bool unavezchoquelinea = false;
};

void addTraps(Content& content);

}  // namespace zorvi::forest
