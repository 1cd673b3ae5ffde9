#include "home/rooms/kitchen.h"

#include <iterator>

#include "core/inicial.h"
#include "home/pet/pet.h"
#include "home/rooms/camara.h"
#include "home/rooms/doors.h"
#include "home/rooms/feeding.h"

namespace zorvi {
namespace {

constexpr double kItemScale = 1.4;
constexpr double kFadeInStep = 0.025;
constexpr double kMouthRadius = 2;

class obj_Plato;

// The food or potion on the plate, to be dragged to the pet's mouth. On a bare plate it has no key.
class objComida : public HomeControl {
 public:
  explicit objComida(obj_Plato& plate);

  void update() override {
    alpha = std::min(1.0, alpha + kFadeInStep);
    if (!first<camara>()->holds(*this)) moveBy((rest_ - position()) / 10);
  }
  void route(camara& home) override;

  const std::string& key() const { return miComida; }
  void show(std::string_view key);

 private:
  void offer(camara& home, obj_monito& pet);

  obj_Plato& plate_;
  std::string miComida;
  Vec2 rest_;
  int midevice = 0;
};

// The plate. It shows one item of the food stock or of the potion stock.
class obj_Plato : public Instance {
 public:
  void create() override { offer(SaveMap::refri); }

  SaveMap stock() const { return dsTipo; }

  void offer(SaveMap stock) {
    dsTipo = stock;
    put(firstKey());
  }

  // Fades in the next item after a feeding: another of the same, if there is one.
  void refill(std::string_view eaten) {
    put(keys().contains(eaten) ? eaten : firstKey());
    miobjComida->alpha = 0;
  }

  // Shows the next key of the stock or the previous one, round and round.
  void step(bool forward) {
    auto at = keys().find(miobjComida->key());
    if (at == keys().end()) return;
    if (forward) {
      if (++at == keys().end()) at = keys().begin();
    } else {
      at = std::prev(at == keys().begin() ? keys().end() : at);
    }
    miobjComida->show(at->first);
  }

 private:
  const DataMap::Entries& keys() const { return inicial(*this).saves.map(dsTipo).entries(); }
  std::string_view firstKey() const { return keys().empty() ? std::string_view() : keys().begin()->first; }

  void put(std::string_view key) {
    miobjComida.destroy();
    miobjComida = spawn<objComida>(x, y, depth - 1, *this);
    miobjComida->show(key);
  }

  SaveMap dsTipo = SaveMap::refri;
  Handle<objComida> miobjComida;
};

objComida::objComida(obj_Plato& plate)
    : HomeControl(TouchStep::plateItem), plate_(plate), rest_(plate.position()) {
  setScale(kItemScale);
}

void objComida::show(std::string_view key) {
  miComida = key;
  if (key.empty()) return;
  setSprite(key);
  y = rest_.y = plate_.y - sprite()->height() / 2;
}

void objComida::route(camara& home) {
  obj_monito& pet = *first<obj_monito>();
  const bool ready = atLeast(alpha, 1) && pet.accion == PetAction::idle;
  for (int i = 0; i < kTouches; ++i) {
    const Touch& touch = input().touch(i);
    if (touch.pressed && ready && home.free() && boxMeets(pressBox(touch))) {
      home.hold(*this);
      midevice = i;
    }
  }
  if (home.holds(*this)) {
    moveTo(input().touch(midevice).room);
    if (boxMeets(Circle{pet.mouthPoint(), kMouthRadius})) offer(home, pet);
  }
}

void objComida::offer(camara& home, obj_monito& pet) {
  home.letGo();
  if (refuses(pet, plate_.stock())) {
    pet.accion = PetAction::disgust;
    return;
  }
  scrDarComida(pet, plate_.stock(), miComida);
  plate_.refill(miComida);
}

// An arrow beside the plate. The mirrored one steps forward through the stock.
class obj_cambiarComida : public RoutedButton {
 public:
  obj_cambiarComida() : RoutedButton(TouchStep::plateArrows) {}

 private:
  bool accepts(const camara& home, Vec2 /*point*/) const override { return home.free(); }
  void act(camara& /*home*/) override { first<obj_Plato>()->step(xscale < 0); }
};

// Turns the plate from food to potions and back.
class PlateSwitch : public obj_boton {
 public:
  PlateSwitch() : obj_boton(kFoodPicture) {}

 private:
  void act(camara& /*home*/) override {
    obj_Plato& plate = *first<obj_Plato>();
    const bool toPotions = plate.stock() == SaveMap::refri;
    holdFrame(toPotions ? kPotionsPicture : kFoodPicture);
    plate.offer(toPotions ? SaveMap::pociones : SaveMap::refri);
  }
};

}  // namespace

void addKitchen(Content& content) {
  content.addKinds({
      {"obj_cieloCocina", "", "spr_cieloCocina"},
      {"obj_fondoCocina", "", "spr_fondoCocina"},
      {"obj_mesa", "", "spr_mesa"},
      {"obj_frutero", "", "spr_frutero"},
      {"obj_Plato", "", "spr_plato", behaviour<obj_Plato>()},
      {"objComida", "", "", behaviour<objComida>()},
      {"obj_cambiarComida", "", "spr_cambiarComida", behaviour<obj_cambiarComida>()},
      {"obj_botonPlato", "obj_boton", "sprite35", behaviour<PlateSwitch>()},
  });
  std::vector<Placement> placements{
      {"obj_cieloCocina", 0, 0, 1020},
      {"obj_luna", 342, 200, 1010},
      {"obj_fondoCocina", 0, 0, 1000},
      {"obj_fogon", 104, 640, 900},
      {"object16", 412, 104, 800},
      {"obj_mesa", 0, 0, 500},
      {"obj_frutero", 524, 724, 490},
      {"obj_monito", 310, 684, kPetDepth, kPetScale, kPetScale},
      {"obj_Plato", 300, 800, kPetDepth},
      {"obj_cambiarComida", 204, 722, kPetDepth},
      {"obj_cambiarComida", 396, 722, kPetDepth, -1},
      {"obj_botonPlato", 90, kBarButtonY, kHudDepth},
  };
  content.addRoom(livingRoom("room_cocina", std::move(placements)));
}

}  // namespace zorvi
