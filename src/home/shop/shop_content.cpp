/*
 * Registers the shop's kinds and lays out room_ventas from them. Kinds are tied together by name:
 * an entry gives its parent, sprite and behaviour, and the room places instances by the same
 * names. The back button first asks the shop controller to step back in its own tree, and leaves
 * the room only when there is no step left or no controller.
 */
#include "home/shop/shop_content.h"

#include "core/navigation.h"
#include "home/rooms/camara.h"
#include "home/rooms/scenery.h"
#include "home/shop/list.h"
#include "home/shop/shop_screen.h"
#include "home/shop/try_on.h"

namespace zorvi {
namespace {

// The back button: one level up the shop's tree. In the games room and the closet it leads to the bedroom.
class obj_botonBack : public obj_boton {
  void act(camara& /*home*/) override {
    auto* shop = first<obj_controlVentas>();
    // The null test has to come first, as the button also works in rooms without a shop
    // controller.
    if (!shop || !shop->back()) goUpOneLevel(game());
  }
};

}  // namespace

void addShop(Content& content) {
  addTryOnKinds(content);
  content.addKinds({
      {"obj_controlVentas", "", "", behaviour<obj_controlVentas>(), Space::overlay},
      {"obj_PadreVentas"},
      {"obj_fondocompras", "obj_PadreVentas", "spr_fondocompras", behaviour<obj_fondocompras>(),
       Space::overlay},
      {"obj_compras", "obj_PadreVentas", "spr_compras", behaviour<obj_compras>(), Space::overlay},
      {"obj_botonBack", "obj_boton", "sprite96", behaviour<obj_botonBack>()},
      {"obj_tienda", "", "spr_tienda"},
      {"obj_tienda_faroles", "obj_Adelante", "spr_tienda_faroles", behaviour<obj_Adelante>(0.5)},
      {"obj_tienda_cesta", "obj_Adelante", "spr_tienda_cesta", behaviour<obj_Adelante>(0.5)},
  });
  // The list buttons are not placed here, since the controller spawns them for the list it shows.
  // The backdrop must be, as the controller draws by it and the buttons test taps against its
  // window, both without a null check.
  content.addRoom(homeRoom("room_ventas", {
                                              {"obj_tienda", 0, 0, 1000},
                                              {"obj_tienda_faroles", 0, 0, 200},
                                              {"obj_tienda_cesta", 0, 0, 200},
                                              {"obj_control_particulas"},
                                              {"obj_fondocompras", 55, 190},
                                              {"obj_controlVentas"},
                                              {"obj_botonBack", 240, 804, kHudDepth},
                                          }));
}

}  // namespace zorvi
