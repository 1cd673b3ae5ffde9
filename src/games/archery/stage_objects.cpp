/*
 * Gives each thing in a stage its motion and its answer to an arrow. The answer is struckBy(),
 * which decides the arrow's fate as well: it lodges, drops, turns to light or is carried
 * elsewhere. Boards and plates, trunk halves and portal ends are separate instances joined by
 * handles, and the owner moves or removes its counterpart. A class that overrides update() must
 * call the base version, which is what sets an object on its path.
 */
#include "games/archery/stage_objects.h"

#include "games/archery/archer.h"
#include "games/archery/arrow.h"
#include "games/archery/control.h"
#include "games/archery/light_burst.h"

namespace zorvi::archery {
namespace {

constexpr double kPlateDistance = 40;
constexpr double kLowerHalfOffset = 30, kHalvesGoneAt = 800;
constexpr std::string_view kLowerHalf = "obj1_troncoQuebrado2";

// The unseen back of a board.
class obj1_objetivoAtras : public obj1_PadreObjetos {
 public:
  void create() override { alpha = 0; }
  void struckBy(obj1_Flecha& arrow) override {
    audio().play("sound_j1_cayo");
    arrow.drop();
  }
};

// A sound trunk: arrows stick in it.
class obj1_tronco : public obj1_PadreObjetos {
 public:
  void struckBy(obj1_Flecha& arrow) override {
    audio().play("sound_j1_choco");
    arrow.lodgeIn(*this);
    arrow.miTronco = *this;
  }
};

struct Gift {
  int arrows;
  bool straightShot;
};

// A pink or light-blue apple.
class GiftApple : public obj1_PadreObjetos {
 public:
  explicit GiftApple(Gift gift) : gift_(gift) {}

  void struckBy(obj1_Flecha& arrow) override {
    audio().play("sound_j1_cayo");
    first<obj1_Control>()->flechas += gift_.arrows;
    if (gift_.straightShot) first<obj1_arco>()->recto = true;
    burstIntoLight(*this, "+" + std::to_string(gift_.arrows));
    arrow.drop();
  }

 private:
  Gift gift_;
};

}  // namespace

void obj1_PadreObjetos::update() {
  // The motion is assigned after the object is spawned, so the path starts here, on the first
  // update, and from the place where the object then stands.
  if (!motion || path) return;
  path = PathRun{&pathOf(motion->miPath), position(), motion->miVl};
  // A random starting point on the path keeps objects with the same route out of step.
  path->fraction = random().real(0, 1);
}

void obj1_PadreObjetivos::scr_j1_CreateObjetos() {
  // Apples have no plate, so miAtras stays empty for them and endFrame() has to test it.
  if (is(kTargetApple)) return;
  const Vec2 at = position() + plateOffset();
  miAtras = world().spawn({"obj1_objetivoAtras", at.x, at.y, depth, xscale, yscale, angle});
}

void obj1_PadreObjetivos::endFrame() {
  // The plate has no motion of its own and would stay behind when its board rides a path.
  if (miAtras) miAtras->moveTo(position() + plateOffset());
}

void obj1_PadreObjetivos::struckBy(obj1_Flecha& arrow) {
  audio().play("sound_j1_choco");
  const double off = distance(arrow.position(), position());
  // The limits belong to the inner ring: on a board, 20 px from the middle still scores as centre,
  // 50 as middle, and anything beyond as outer.
  first<obj1_Control>()->score(off <= rings.centre   ? Ring::centre
                               : off <= rings.middle ? Ring::middle
                                                     : Ring::outer);
  // Left in place, the unseen plate would go on dropping arrows after its board had gone.
  miAtras.destroy();
  burstIntoLight(*this);
  // Set before the burst, because the arrow's ghost copies its angle from the arrow.
  arrow.angle = angle;
  burstIntoLight(arrow);
}

// The distance shrinks with the board: at xscale 0.5 the plate stands 20 px behind.
Vec2 obj1_PadreObjetivos::plateOffset() const { return towards(angle, kPlateDistance * xscale); }

void TrunkHalf::create() {
  // Both halves are of this class, so without this test each lower half would spawn another,
  // without end.
  if (is(kLowerHalf)) return;
  depth -= 1;
  otherHalf = spawnAs<TrunkHalf>(kLowerHalf, x, y + kLowerHalfOffset, depth);
  otherHalf->otherHalf = *this;
}

void TrunkHalf::update() {
  obj1_PadreObjetos::update();
  if (!girar) return;
  angle += 5;
  moveBy({is(kLowerHalf) ? 4.0 : -4.0, 10});
  // The half that was hit leads: it sets the other falling, carries the arrow and removes both
  // halves at the end. The other half just moves itself.
  if (!miFlecha_) return;
  otherHalf->girar = true;
  miFlecha_->keepTo(*this, angle);
  miFlecha_->angle = angle;
  // An upper half hit at y 240 falls 10 px a frame and is removed after 56 frames.
  if (y < kHalvesGoneAt) return;
  otherHalf.destroy();
  destroy();
}

void TrunkHalf::struckBy(obj1_Flecha& arrow) {
  audio().play("sound_j1_cayo");
  arrow.lodgeIn(*this);
  miFlecha_ = arrow;
  girar = true;
}

void Portal::update() {
  obj1_PadreObjetos::update();
  // One degree a frame, so a full turn takes 360 frames.
  angulo_ = wrap(angulo_ + (is(kPortalPartner) ? 1 : -1), 360);
}

void Portal::draw(Canvas& canvas) {
  canvas.draw(sprite(), {.x = x, .y = y, .scale = xscale, .angle = angulo_});
}

void Portal::struckBy(obj1_Flecha& arrow) {
  // An arrow remembers the end it last went in by. After entering A it lands on B, whose other end
  // is A, so B leaves it alone; should it reach A again, it is carried through once more.
  if (arrow.miVortice.get() == miVortice.get()) return;  // it has just come out here
  // Shifting by the distance between the ends keeps the arrow's offset: 10 px left of one middle
  // becomes 10 px left of the other.
  arrow.moveBy(miVortice->position() - position());
  arrow.miVortice = *this;
}

// Trunk halves and portal ends share a class but differ in kind, and their code tells them apart
// by kind name. A pink apple gives two arrows; a blue one gives one arrow and a straight shot.
void addStageObjects(Content& content) {
  const auto add = [&](std::string_view kind, const char* family, const char* picture, Behaviour made) {
    content.kinds.push_back({std::string(kind), family, picture, std::move(made)});
  };
  const char *object = "obj1_PadreObjetos", *target = "obj1_PadreObjetivos";
  content.addKinds({{object}, {target, object}});
  add(kBoard, target, "spr_j1_tablero1", behaviour<obj1_PadreObjetivos>(kBoardRings));
  add(kPaintedBoard, target, "spr_j1_tablero2", behaviour<obj1_PadreObjetivos>(kBoardRings));
  add(kTargetApple, target, "spr_j1_manzanaObjetivo", behaviour<obj1_PadreObjetivos>(kAppleRings));
  add("obj1_objetivoAtras", object, "spr_j1_atras", behaviour<obj1_objetivoAtras>());
  add(kPinkApple, object, "spr_j1_manzanaRosada", behaviour<GiftApple>(Gift{2, false}));
  add(kBlueApple, object, "spr_j1_manzanaCeleste", behaviour<GiftApple>(Gift{1, true}));
  add(kTrunk, object, "spr_j1_tronco", behaviour<obj1_tronco>());
  add(kBrokenTrunk, object, "spr_j1_troncoQuebrado1", behaviour<TrunkHalf>());
  add(kLowerHalf, object, "spr_j1_troncoQuebrado2", behaviour<TrunkHalf>());
  add(kPortal, object, "spr_j1_vortice", behaviour<Portal>());
  add(kPortalPartner, object, "spr_j1_vortice2", behaviour<Portal>());
}

}  // namespace zorvi::archery
