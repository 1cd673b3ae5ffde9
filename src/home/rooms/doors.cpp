#include "home/rooms/doors.h"

#include <algorithm>
#include <array>

#include "core/inicial.h"
#include "home/rooms/camara.h"

namespace zorvi {
namespace {

// The right arrow leads to the next of these, and round again.
constexpr std::array<std::string_view, 3> kRing{"room_dormitorio", "room_cocina", "room_banho"};

constexpr double kGlowScale = 0.85;
constexpr int kFramesBetweenShines = 45;

// An arrow to the neighbouring room. The left one is mirrored.
class obj_flecha : public RoutedButton {
 public:
  obj_flecha() : RoutedButton(TouchStep::arrows) {}

  void route(camara& home) override {
    RoutedButton::route(home);
    if (std::ranges::any_of(input().touches(), &Touch::released)) setPressed(false);
  }

 private:
  void act(camara& /*home*/) override {
    const auto here = std::size_t(std::ranges::find(kRing, world().room()) - kRing.begin());
    world().goTo(kRing.at((here + (xscale > 0 ? 1 : kRing.size() - 1)) % kRing.size()));
  }
};

// A bottom-bar button that leads to a room.
class DoorButton : public obj_boton {
 public:
  DoorButton(int picture, std::string_view room) : obj_boton(picture), room_(room) {}

 protected:
  void act(camara& /*home*/) override { world().goTo(room_); }

 private:
  std::string_view room_;
};

// The door to the games: wheels of light turn behind it, and now and then a shine sweeps over it.
class GamesButton : public DoorButton {
 public:
  GamesButton() : DoorButton(kGamesPicture, "room_juegos") {}

 private:
  void drawOverlay(Canvas& canvas) override {
    drawWheel(canvas, "spr_efectodormitorio2", image_angle_efecto);
    drawWheel(canvas, "spr_efectodormitorio1", -image_angle_efecto);
    image_angle_efecto = wrap(image_angle_efecto + 1, 360);
    canvas.draw(*this);

    const Sprite& shine = game().assets().sprite("spr_com_brillochico");
    if (++conteo >= kFramesBetweenShines) image_index_efecto += 0.5;
    if (image_index_efecto >= double(shine->frames.size() - 1)) {
      image_index_efecto = 0;
      conteo = 0;
    }
    canvas.additive().draw(shine, {.x = x, .y = y, .frame = image_index_efecto});
  }

  void drawWheel(const Canvas& canvas, std::string_view wheel, double turn) const {
    for (int coat = 0; coat < 2; ++coat) {
      canvas.additive().draw(wheel, {.x = x, .y = y, .scale = kGlowScale, .angle = turn});
    }
  }

  double image_angle_efecto = 0, image_index_efecto = 0;
  int conteo = 0;
};

// The door to the closet, marked while it holds clothes that have not been seen.
class ClosetButton : public DoorButton {
 public:
  ClosetButton() : DoorButton(kClosetPicture, "room_closet") {}

 private:
  void act(camara& home) override {
    Config& config = inicial(*this).config;
    if (config.NuevaRopa()) config.setNuevaRopa(false);
    DoorButton::act(home);
  }

  void drawOverlay(Canvas& canvas) override {
    canvas.draw(*this);
    if (!inicial(*this).config.NuevaRopa()) return;
    if (!miexclamacion) {
      miexclamacion = spawn("objD_exclamacion", x - 25, y - 20, depth - 1);
      miexclamacion->setScale(0.6);
      miexclamacion->animationSpeed = 4;
      miexclamacion->drawsItself = false;
    }
    canvas.draw(*miexclamacion);
  }

  Handle<> miexclamacion;
};

}  // namespace

Room livingRoom(std::string name, std::vector<Placement> placements) {
  placements.insert(
      placements.end(),
      {
          {"obj_control_particulas"},
          {"obj_flecha", 40, 340, kHudDepth, -1},
          {"obj_flecha", 440, 340, kHudDepth},
          {"obj_botonTienda", 390, kBarButtonY, kHudDepth},
          // At the controller's depth, it lies under the first view's fade, and its panel opens over the HUD.
          {"objConfig_boton", 436, 116, kHudDepth},
      });
  return homeRoom(std::move(name), std::move(placements));
}

void addDoors(Content& content) {
  content.addKinds({
      {"obj_flecha", "", "spr_flecha", behaviour<obj_flecha>(), Space::overlay},
      {"obj_boton"},
      {"obj_botonTienda", "obj_boton", "sprite35", behaviour<DoorButton>(kShopPicture, "room_ventas")},
      {"obj_botonJuegos", "obj_boton", "sprite35", behaviour<GamesButton>()},
      {"obj_botonCloset", "obj_boton", "sprite35", behaviour<ClosetButton>()},
      {"objD_exclamacion", "", "spr_exclamacion", {}, Space::overlay},
  });
}

}  // namespace zorvi
