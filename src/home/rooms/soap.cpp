/*
 * Lets the player rub soap on the pet, which leaves bubbles clinging to it. `route` settles
 * whether the soap is held and by which touch, `update` follows that touch and turns brisk strokes
 * into bubbles, and each bubble then moves with its bone until the shower rinses it off.
 */
#include "home/rooms/soap.h"

#include "core/inicial.h"
#include "home/pet/pet.h"
#include "home/rooms/camara.h"
#include "home/rooms/shower.h"
#include "home/shop/goods.h"

namespace zorvi {
namespace {

constexpr double kBriskStroke = 15;  // pixels a frame
constexpr int kFramesPerBubble = 2;
constexpr double kSlideSpeed = 2, kWaterLine = 600;

// A bubble. It rides on one of the pet's bones until the water carries it down.
class obj_burbuja : public Instance {
 public:
  void create() override {
    setScale(random().real(0.3, 0.8));
    // Since y grows downward, this takes the nearest bone beneath the bubble, or bone 0 for the
    // lowest bubbles: with bones 1 and 2 at 500 and 400, a bubble at 450 rides on bone 1.
    miHueso = y > bone(1).y ? 0 : y > bone(2).y ? 1 : 2;
    offset_ = position() - bone(miHueso);
  }
  void endFrame() override {
    if (first<object23>()->rinsing()) offset_.y += kSlideSpeed;
    moveTo(bone(miHueso) + offset_);
    if (y > kWaterLine) destroy();
  }

 private:
  // The pet's bath bones, from the lowest up.
  Vec2 bone(std::size_t index) const { return first<obj_monito>()->bathBones.at(index); }

  std::size_t miHueso = 0;
  Vec2 offset_;
};

}  // namespace

void obj_jabon::create() {
  start_ = position();
  int soaps = 0;
  for (const Goods& goods : allGoods()) {
    // Compares before counting, so the frame is the number of soaps listed ahead of the current
    // one: the third soap gets frame 2.
    if (goods.key == inicial(*this).saves.JabonActual()) holdFrame(soaps);
    if (goods.kind == GoodsKind::soap) ++soaps;
  }
}

void obj_jabon::route(camara& home) {
  for (int i = 0; i < kTouches; ++i) {
    const Touch& touch = input().touch(i);
    if (touch.pressed && meets(pressBox(touch))) {
      home.hold(*this);
      agarradoi = i;
    }
  }
  agarrado = home.holds(*this) && !input().touch().released;
  if (!agarrado) moveTo(start_);
}

void obj_jabon::update() {
  if (!agarrado) return;
  const Vec2 before = position();
  moveTo(input().touch(agarradoi).room);
  if (distance(before, position()) <= kBriskStroke) return;
  if (++conteoBurbujas2 >= kFramesPerBubble && first<obj_monito>()->meets(position())) makeBubble();
}

void obj_jabon::makeBubble() {
  audio().playOnce("soundB_burbuja");
  // The slots are reused in turn, so once all are filled a new bubble replaces the oldest.
  Handle<>& slot = arr_Burbujas.at(std::size_t(conteoBurbujas) % arr_Burbujas.size());
  slot.destroy();
  slot = spawn<obj_burbuja>(x, y, depth + 1);
  conteoBurbujas2 = 0;
  ++conteoBurbujas;
}

void addSoap(Content& content) {
  content.addKinds({
      {"obj_jabon", "", "spr_jabon", behaviour<obj_jabon>()},
      {"obj_burbuja", "", "spr_burbuja", behaviour<obj_burbuja>()},
  });
}

}  // namespace zorvi
