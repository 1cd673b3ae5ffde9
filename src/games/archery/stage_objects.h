// What stands in a stage, and what each thing does to an arrow that touches it.
#pragma once

#include "games/archery/stage_table.h"
#include "platform/game.h"

namespace zorvi::archery {

class obj1_Flecha;

// The stage family: all that an arrow can touch.
class obj1_PadreObjetos : public Instance {
 public:
  void update() override;
  virtual void struckBy(obj1_Flecha& arrow) = 0;

  std::optional<Motion> motion;
};

// How far from a target's middle its centre and its middle ring reach.
struct Rings {
  double centre, middle;
};
inline constexpr Rings kBoardRings{20, 50}, kAppleRings{6, 11};

// The target family: boards and target apples. A stage is won when none is left.
class obj1_PadreObjetivos : public obj1_PadreObjetos {
 public:
  explicit obj1_PadreObjetivos(Rings rings) : rings(rings) {}

  // Gives a board the unseen plate that keeps arrows off its back.
  void scr_j1_CreateObjetos();
  Vec2 plateOffset() const;
  void endFrame() override;
  void struckBy(obj1_Flecha& arrow) override;

  const Rings rings;
  Handle<> miAtras;
};

// Either half of a rotten trunk. Both fall when one is hit, and that one takes the arrow down with it.
class TrunkHalf : public obj1_PadreObjetos {
 public:
  void create() override;
  void update() override;
  void struckBy(obj1_Flecha& arrow) override;

  bool girar = false;  // it is falling
  Handle<TrunkHalf> otherHalf;

 private:
  Handle<obj1_Flecha> miFlecha_;
};

// Either end of a portal. The entry whirls clockwise and its partner the other way.
class Portal : public obj1_PadreObjetos {
 public:
  void update() override;
  void draw(Canvas& canvas) override;
  void struckBy(obj1_Flecha& arrow) override;

  Handle<Portal> miVortice;  // the other end

 private:
  double angulo_ = 0;
};

inline constexpr std::string_view kPortalPartner = "obj1_vortice2";

void addStageObjects(Content& content);

}  // namespace zorvi::archery
