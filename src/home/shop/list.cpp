/*
 * Drops the backdrop and the list buttons into place, then lets a finger scroll the buttons. A
 * drag does not move them directly: it shifts their restY, and the DropIn step in each update
 * carries them after it. On creation a button looks its id up among goods and offers to get its
 * price; a tap then buys goods at once, or opens any other id in the shop controller.
 */
#include "home/shop/list.h"

#include "core/inicial.h"
#include "home/rooms/camara.h"
#include "home/shop/offers.h"
#include "home/shop/purchase.h"
#include "home/shop/shop_screen.h"

namespace zorvi {
namespace {

constexpr double kBackdropDrop = 600, kButtonDrop = 800;
constexpr double kOvershoot = 20;
constexpr double kFallSpeed = 30, kFallSlack = 1;
constexpr double kSettleSpeed = 6, kSettleSlack = 3;
constexpr double kDragThreshold = 20;

// Moves `value` toward a target, and says whether it was further than `slack` from it.
bool approach(double& value, double target, double speed, double slack) {
  // Within the slack the value is left alone, not snapped to the target. Settling from 20 below at
  // speed 6 goes 14, 8, 2 and stops there, as 2 is within 3.
  if (std::abs(target - value) <= slack) return false;
  value += std::clamp(target - value, -speed, speed);
  return true;
}

}  // namespace

void DropIn::start(Instance& piece, double height) {
  // Takes the resting place from the piece before lifting it, so the piece must already stand
  // where it is to end.
  restY = piece.y;
  piece.y -= height;
}

void DropIn::step(Instance& piece) {
  if (!aparecer) return;
  if (resbalar) {
    resbalar = approach(piece.y, restY + kOvershoot, kFallSpeed, kFallSlack);
  } else {
    approach(piece.y, restY, kSettleSpeed, kSettleSlack);
  }
}

void obj_fondocompras::create() {
  drawsItself = false;
  drop_.start(*this, kBackdropDrop);
}

void obj_fondocompras::route(camara& home) {
  for (int index = 0; index < kTouches; ++index) {
    const Touch& touch = input().touch(index);
    if (!touch.pressed || !meets(pressBox(touch))) continue;
    agarrado = Grip::pressed;
    agarradoi = index;
    grip_ = touch.overlay;
  }

  const Vec2 finger = input().touch(agarradoi).overlay;
  // Until the drag begins, grip_ stays at the press point, so the first dragging frame catches up
  // the whole distance: a finger 24 lower shifts the list by 24. Afterwards only new movement
  // counts.
  if (agarrado == Grip::pressed && distance(grip_, finger) > kDragThreshold) {
    home.hold(*this);
    agarrado = Grip::dragging;
  }
  if (agarrado == Grip::dragging) {
    for (auto& button : all<obj_compras>()) button.drop.restY += finger.y - grip_.y;
    grip_ = finger;
  }
  if (input().touch().released) agarrado = Grip::idle;
}

void obj_compras::create() {
  drawsItself = false;
  drop.start(*this, kButtonDrop);

  goods_ = findGoods(miImagen);
  const Offer* offer = findOffer(miImagen);
  if (goods_) {
    miPrecio = goods_->cost.price;
    miNivel = goods_->cost.level;
  } else if (offer && offer->hasOnePrice()) {
    // Offers priced by colour leave miPrecio empty and so show no price.
    miPrecio = offer->costs.front().price;
  }
  // Tests whether there is a price, not its amount: a free soap has price 0 and still gets frame
  // 0.
  holdFrame(miPrecio ? 0 : 1);
}

bool obj_compras::loTiene() const { return goods_ && scrLotiene(game(), *goods_); }

bool obj_compras::locked() const { return inicial(*this).saves.nivel() < miNivel; }

bool obj_compras::accepts(const camara& /*home*/, Vec2 point) const {
  // Buttons scrolled out of the window still exist, and this keeps them from taking a tap there.
  const Rect window = first<obj_fondocompras>()->window();
  return point.x > window.left && point.x < window.right && point.y > window.top && point.y < window.bottom;
}

void obj_compras::act(camara& /*home*/) {
  if (goods_) return scr_comprarCosas(game(), *goods_);
  first<obj_controlVentas>()->open(miImagen);
}

}  // namespace zorvi
