/*
 * Registers the game's parts under the names they are spawned by: a kind has a family, a picture
 * and, where it acts, a behaviour. addThief() adds the menu, then the street's kinds, then the run
 * with its ending and its room. The names must match the strings in the street's scenery tables
 * and in the controller's spawn calls.
 */
#include "games/thief/thief.h"

#include "games/frame/menu.h"
#include "games/frame/run_camera.h"
#include "games/thief/jump_meter.h"
#include "games/thief/man.h"
#include "games/thief/policeman.h"
#include "games/thief/props.h"
#include "games/thief/run.h"
#include "games/thief/sparkle.h"
#include "games/thief/street_thief.h"
#include "games/thief/woman.h"

namespace zorvi {
namespace thief {
namespace {

// The family of all that is removed once it lies far behind the camera.
constexpr const char* kCulled = "obj8_padreobjetos";

void addMenu(Content& content) {
  content.addKinds({
      {"obj8_fondomenu", "", "spr_j8_fondomenu"},
      {"obj8_buho", "", "spr_j8_buho", behaviour<obj8_buho>()},
      {"obj8_ladronmenu", "", "spr_j8_ladron", behaviour<obj8_ladronmenu>()},
      {"obj8_cartel", "", "spr_j8_cartel", behaviour<SlidingPiece>(SlideFrom{.y = -200}), Space::overlay},
  });
  addRunMenu(content, menuForm());
}

void addStreet(Content& content) {
  // The family itself has no picture or behaviour; it lets the run's controller cull all its
  // members by one name.
  content.addKinds({{kCulled}});
  for (const std::string name :
       {"calle", "fondo1", "fondo2", "fondo3", "torre1", "baseposte", "cable", "farol", "fabrica", "pilar",
        "pared1", "arbol1", "arbol2", "casa1", "casa2", "casa3"}) {
    // One name makes both strings: calle gives the kind obj8_calle and the picture spr_j8_calle.
    content.addKinds({{"obj8_" + name, kCulled, "spr_j8_" + name}});
  }
  // Kinds with an empty family are not culled by themselves and need an owner to remove them. The
  // policeman's sign, for one, goes when his destroyed() runs.
  content.addKinds({
      {"obj8_victimahombre", kCulled, "spr_j8_hombre", behaviour<obj8_victimahombre>()},
      {"obj8_loading", "", "spr_j8_loading"},
      {"obj8_atento", "", "spr_j8_atento2"},
      {"obj8_mujer", kCulled, "spr_j8_mujer", behaviour<obj8_mujer>()},
      {"obj8_gif3", "", "spr_j8_gif3"},
      {"obj8_x", "", "spr_j8_x"},
      {"obj8_policia", kCulled, "spr_j8_policia", behaviour<obj8_policia>()},
      {"obj8_senhal", "", "spr_j8_senhal", behaviour<obj8_senhal>()},
  });
}

void addRun(Content& content) {
  const CameraForm camera{.follows = "obj8_monitoladron", .keyStep = 10};
  // None of these is in the culled family, so the run's own pieces stay as the camera moves on.
  content.addKinds({
      {"obj8_monitoladron", "", "spr_j8_ladron", behaviour<obj8_monitoladron>()},
      {"obj8_burbujasroja", "", "spr_j8_burbujasroja", behaviour<obj8_burbujasroja>()},
      {"obj8_camara", "", "", behaviour<RunCamera>(camera)},
      {"obj8_creadorobjetos", "", "", behaviour<obj8_creadorobjetos>()},
      {"obj8_marquito", "", "spr_j8_marquito", {}, Space::overlay},
      {"obj8_termometro", "", "spr_j8_termometro", behaviour<obj8_termometro>(), Space::overlay},
      {"obj8_botonsalto", "", "spr_j8_botonsalto", behaviour<obj8_botonsalto>(), Space::overlay},
      {"obj8_argollabotonsalto", "", "spr_j8_argollabotonsalto", behaviour<obj8_argollabotonsalto>(),
       Space::overlay},
      {"obj8_busted", "", "spr_j8_busted", behaviour<obj8_busted>(), Space::overlay},
  });
  // The controller builds its ending_ from the same form, so the two must stay alike.
  addRunEnding(content, endingForm());
  // The controller looks up the thief and the camera without checking that they exist, so both
  // must stand in this room with it.
  content.addRoom({"roomj8_juego",
                   {{"audio_juegos"},
                    {"obj8_monitoladron", 300, kStreetLine, kStreetDepth},
                    {"obj8_camara", 0, 0, -2000},
                    {"obj8_creadorobjetos", 0, 0, -1000}}});
}

}  // namespace
}  // namespace thief

void addThief(Content& content) {
  thief::addMenu(content);
  thief::addStreet(content);
  thief::addRun(content);
}

}  // namespace zorvi
