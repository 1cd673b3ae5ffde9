/*
 * Adds the soap and shower, then registers the bath's own kinds and builds its room from a list of
 * placements. livingRoom adds the arrows and buttons shared by the rooms the pet lives in.
 */
#include "home/rooms/bath.h"

#include "home/rooms/camara.h"
#include "home/rooms/doors.h"
#include "home/rooms/shower.h"
#include "home/rooms/soap.h"

namespace zorvi {
namespace {

// Opens and closes the water.
class TapSwitch : public obj_boton {
 public:
  TapSwitch() : obj_boton(kTapPicture) {}

 private:
  void act(camara& /*home*/) override {
    object23& tap = *first<object23>();
    // The switch keeps no state of its own but flips what object23 reports, so the room must
    // contain one.
    tap.setOpen(!tap.llaveAbierta());
  }
};

}  // namespace

void addBath(Content& content) {
  addSoap(content);
  addShower(content);
  content.addKinds({
      {"obj_fondoBanho", "", "spr_fondoBanho"},
      {"obj_tina", "", "spr_tina"},
      {"obj_botonLlave", "obj_boton", "sprite35", behaviour<TapSwitch>()},
  });
  // Larger depths lie further back: the tub at 200 is drawn over the pet at 300.
  std::vector<Placement> placements{
      {"obj_fondoBanho", 0, 0, 1000},
      {"obj_peces", 342, 196, 990},
      {"obj_monito", 310, 640, kPetDepth, kPetScale, kPetScale},
      {"obj_tina", 0, 0, 200},
      {"obj_jabon", 170, 668, 100},
      {"object23", 214, 180, 400},
      {"obj_helecho", 56, 876, 150},
      {"obj_toallas", 556, 860, 150},
      {"obj_botonLlave", 90, kBarButtonY, kHudDepth},
  };
  content.addRoom(livingRoom("room_banho", std::move(placements)));
}

}  // namespace zorvi
