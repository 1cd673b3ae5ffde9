#include "home/shop/try_on.h"

#include "core/inicial.h"
#include "core/text.h"
#include "home/rooms/camara.h"
#include "home/shop/purchase.h"

namespace zorvi {
namespace {

constexpr Vec2 kMannequin{240, 650}, kTag{240, 250}, kButton{240, 700};
constexpr double kMannequinScale = 0.8, kMannequinDepth = -100;
// The mannequin is built smaller than the pet, so that it fits its booth and its tallest hat clears the tag.
constexpr double kMannequinBuild = 0.76;
constexpr double kArrowReach = 140;

constexpr Vec2 kLock{-75, -10}, kLevel{53, -34};
constexpr Colour kLevelColour{255, 100, 0};
constexpr double kLevelScale = 0.6;

// The family of all that the mannequin makes.
constexpr const char* kPieces = "obj_PadreProbador";

// A button that acts on the mannequin.
class TryOnButton : public RoutedButton {
 public:
  explicit TryOnButton(obj_maniquie& mannequin) : RoutedButton(TouchStep::tryOn), mannequin_(mannequin) {}

 protected:
  Handle<obj_maniquie> mannequin_;
};

// A colour arrow: backward (-1) or forward (1).
class obj_flechaVentas : public TryOnButton {
 public:
  obj_flechaVentas(obj_maniquie& mannequin, int side) : TryOnButton(mannequin), side_(side) {}
  void create() override { xscale = side_; }

 private:
  void act(camara& /*home*/) override { mannequin_->stepColour(side_); }

  int side_;
};

// The buy button. It shows a tick for an item that is owned, and a lock while the level is too low.
class obj_comprar : public TryOnButton {
 public:
  using TryOnButton::TryOnButton;

  void update() override { holdFrame(ownsClothing(game(), mannequin_->item()) ? 1 : 0); }
  void drawOverlay(Canvas& canvas) override {
    canvas.draw(*this);
    if (mannequin_->cost().level > inicial(*this).saves.nivel()) {
      canvas.draw("sprite318", {.x = x + kLock.x, .y = y + kLock.y});
    }
  }

 private:
  void act(camara& /*home*/) override { buyClothing(game(), mannequin_->item(), mannequin_->cost()); }
};

// Stands in the buy button's place until the main part's colour is settled.
class obj_continuar : public TryOnButton {
 public:
  using TryOnButton::TryOnButton;

 private:
  void act(camara& /*home*/) override {
    mannequin_->colourSecondPart();
    spawn<obj_comprar>(x, y, depth, *mannequin_);
    destroy();
  }
};

// The price tag, with the level that the item needs.
class obj_Precio : public Instance {
 public:
  explicit obj_Precio(obj_maniquie& mannequin) : mannequin_(mannequin) {}

  void drawOverlay(Canvas& canvas) override {
    const Cost cost = mannequin_->cost();
    canvas.draw(*this);
    drawPrice(canvas, cost.price, position());
    canvas.text(std::to_string(cost.level),
                {.x = x + kLevel.x, .y = y + kLevel.y, .scale = kLevelScale, .colour = kLevelColour});
  }

 private:
  Handle<obj_maniquie> mannequin_;
};

}  // namespace

void obj_maniquie::create() {
  create_dibujoMonito(*this);
  setScale(kMannequinScale);
  skeleton().setBoneScale("root", kMannequinBuild, kMannequinBuild);

  if (!offer_.colours.empty()) {
    for (const int side : {-1, 1})
      spawn<obj_flechaVentas>(x + side * kArrowReach, kTag.y, depth - 1, *this, side);
  }
  if (offer_.twoColours) {
    spawn<obj_continuar>(kButton.x, kButton.y, depth - 1, *this);
  } else {
    spawn<obj_comprar>(kButton.x, kButton.y, depth - 1, *this);
  }
  spawn<obj_Precio>(kTag.x, kTag.y, depth - 2, *this);
}

void obj_maniquie::drawOverlay(Canvas& canvas) {
  drawer_.outfit = outfitOf(item_);
  drawer_.dibujarMonito(canvas, *this);
}

void obj_maniquie::destroyed() { all(kPieces).destroy(); }

void obj_maniquie::stepColour(int direction) {
  const int count = int(offer_.colours.size());
  numeroColor = (numeroColor + direction + count) % count;
  (onSecondPart_ ? item_.piece.secondColour : item_.piece.colour) = offer_.colours.at(numeroColor);
}

void obj_maniquie::colourSecondPart() {
  onSecondPart_ = true;
  item_.piece.secondColour = offer_.colours.front();
}

void crearManiquie(World& world, const Offer& offer) {
  world.spawn<obj_maniquie>(kMannequin.x, kMannequin.y, kMannequinDepth, offer);
}

void addTryOnKinds(Content& content) {
  content.addKinds({
      {"obj_maniquie", "", "", behaviour<obj_maniquie>(), Space::overlay},
      {kPieces},
      {"obj_flechaVentas", kPieces, "spr_flechaVentas", behaviour<obj_flechaVentas>(), Space::overlay},
      {"obj_continuar", kPieces, "spr_continuar", behaviour<obj_continuar>(), Space::overlay},
      {"obj_comprar", kPieces, "spr_comprar", behaviour<obj_comprar>(), Space::overlay},
      {"obj_Precio", kPieces, "spr_precio", behaviour<obj_Precio>(), Space::overlay},
  });
}

}  // namespace zorvi
