// The shop's list: the backdrop that is its window, and the buttons that scroll inside it.
#pragma once

#include <optional>

#include "home/rooms/home_control.h"
#include "home/shop/goods.h"

namespace zorvi {

// The entry of the shop's pieces: each falls from above to just below its place, then settles. It goes on
// settling for ever, and so follows a place that is moved.
class DropIn {
 public:
  void start(Instance& piece, double height);
  void step(Instance& piece);

  bool aparecer = true;  // false while it waits, hidden
  double restY = 0;

 private:
  bool resbalar = true;  // still falling
};

// The backdrop. A drag on it scrolls the list, without bounds.
class obj_fondocompras : public HomeControl {
 public:
  obj_fondocompras() : HomeControl(TouchStep::shopList) {}

  void create() override;
  void update() override { drop_.step(*this); }
  void route(camara& home) override;

  Rect window() const { return Rect::sized(x, y, width(), height()); }

 private:
  enum class Grip : std::uint8_t { idle, pressed, dragging };

  DropIn drop_;
  Grip agarrado = Grip::idle;
  int agarradoi = 0;  // the touch that pressed it
  Vec2 grip_;         // where it pressed; while dragging, where it last was
};

// A list button. The shop controller draws it.
class obj_compras : public RoutedButton {
 public:
  explicit obj_compras(GoodsId id) : RoutedButton(TouchStep::shopList), miImagen(id) {}

  void create() override;
  void update() override { drop.step(*this); }

  bool loTiene() const;
  bool showsPrice() const { return miPrecio && !loTiene(); }
  bool locked() const;

  const GoodsId miImagen;
  std::optional<int> miPrecio;
  int miNivel = 0;
  DropIn drop;

 private:
  bool accepts(const camara& home, Vec2 point) const override;
  void act(camara& home) override;

  const Goods* goods_ = nullptr;
};

}  // namespace zorvi
