/*
 * Lays out the bedroom and runs its sleep cycle around one shared flag, whether the needs say the
 * pet is awake. The sleep button sets that flag together with the pet's action and tugs the cord.
 * The darkness follows the flag every frame and sets it back to awake when the room ends.
 */
#include "home/rooms/bedroom.h"

#include "core/inicial.h"
#include "home/pet/pet.h"
#include "home/rooms/camara.h"
#include "home/rooms/doors.h"
#include "home/rooms/scenery.h"

namespace zorvi {
namespace {

constexpr double kSleepDarkness = 0.6;
constexpr double kCordSpeed = 3, kCordPull = 34;

// The darkness of sleep. Leaving the room wakes the pet.
class objLampara : public Instance {
 public:
  // Set at creation too, so that the darkness is right even before the first update.
  void create() override { follow(); }
  void update() override { follow(); }
  void draw(Canvas& canvas) override {
    if (alpha > 0) canvas.rectangle(kHomeArea, kBlack, alpha);
  }
  void roomEnd() override {
    Needs& needs = inicial(*this).needs;
    if (!needs.despierto()) needs.setDespierto(true);
  }

 private:
  void follow() { alpha = inicial(*this).needs.despierto() ? 0 : kSleepDarkness; }
};

// The lamp's cord, which is pulled down and springs back. It keeps to its wall.
class object15 : public obj_Adelante {
 public:
  object15() : obj_Adelante(0) {}

  void endFrame() override {
    obj_Adelante::endFrame();
    // A pull goes down in steps of 3 until it is at least 34 below the start: 11 steps reach 33,
    // the 12th reaches 36, and 12 more lead back to the start. A press on the way up sends it down
    // again from where it is.
    if (bajar) {
      y += kCordSpeed;
      bajar = y < start_.y + kCordPull;
    } else if (y > start_.y) {
      y -= kCordSpeed;
    }
  }

  bool bajar = false;
};

// Puts the pet to sleep, whatever it is doing, or wakes it.
class SleepButton : public obj_boton {
 public:
  SleepButton() : obj_boton(kSleepPicture) {}

 private:
  void act(camara& /*home*/) override {
    obj_monito& pet = *first<obj_monito>();
    // Must be read before the next line overwrites the action. The needs get the same answer, so
    // that the two change together.
    const bool wake = pet.accion == PetAction::sleeping;
    pet.accion = wake ? PetAction::idle : PetAction::sleeping;
    inicial(*this).needs.setDespierto(wake);
    first<object15>()->bajar = true;
  }
};

}  // namespace

void addBedroom(Content& content) {
  content.addKinds({
      {"obj_fondoDormitorio", "", "spr_fondoDormitorio"},
      {"obj_pantalla", "", "spr_pantalla"},
      {"objLampara", "", "", behaviour<objLampara>()},
      {"object15", "obj_Adelante", "spr_cordon", behaviour<object15>()},
      {"obj_botonDormir", "obj_boton", "sprite35", behaviour<SleepButton>()},
  });
  // Depths above 1000 put the view outside behind the room's own background. The darkness at -100
  // covers the pet and furniture but not the buttons at kHudDepth.
  std::vector<Placement> placements{
      // Outside the window.
      {"object5", 0, 0, 1030},
      {"object7", 250, 262, 1020},
      {"object7", -150, 214, 1020},
      {"object8", 110, 236, 1020},
      {"object8", 560, 250, 1020},
      {"object9", 400, 292, 1020},
      {"object9", -20, 284, 1020},
      {"object6", 0, 0, 1010},
      {"object10", 200, 342, 1005},
      // The room.
      {"obj_fondoDormitorio", 0, 0, 1000},
      {"object15", 146, 182, 900},
      {"obj_pantalla", 128, 206, 890},
      {"obj_bruja", 502, 260, 900},
      {"object49", 506, 447, 900},
      {"object53", 310, 384, 800},
      {"obj_monito", kBedroomPetPlace.x, kBedroomPetPlace.y, kPetDepth, kPetScale, kPetScale},
      {"obj_planta", 52, 880, 100},
      {"obj_juguetes", 560, 858, 100},
      {"objLampara", 0, 0, -100},
      {"obj_botonJuegos", 90, kBarButtonY, kHudDepth},
      {"obj_botonCloset", 190, kBarButtonY, kHudDepth},
      {"obj_botonDormir", 290, kBarButtonY, kHudDepth},
  };
  content.addRoom(livingRoom("room_dormitorio", std::move(placements)));
}

}  // namespace zorvi
