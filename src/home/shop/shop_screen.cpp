/*
 * Shows the shop as a walk through a tree, with the path kept in arreglo_atras and its last entry
 * on screen. Opening pushes an id and going back pops one, and both rebuild the buttons or the
 * try-on from that entry. At the end of a frame the goods' pictures are prepared as thumbnails,
 * and drawOverlay puts them between the button and its price. A button's position in buttons_ is
 * also its thumbnail cell, so both passes must count alike.
 */
#include "home/shop/shop_screen.h"

#include "core/text.h"
#include "home/shop/list.h"
#include "home/shop/try_on.h"

namespace zorvi {
namespace {

constexpr int kAppearDelay = 30;
constexpr Vec2 kFirstOfTopLevel{240, 260}, kFirstOfList{125, 265}, kSpacing{115, 125};
constexpr int kColumns = 3;
constexpr double kFrameBorder = 10;

// Enough cells for the longest list.
constexpr Size kThumbnailGrid{4, 4}, kThumbnail{94, 94};
constexpr double kThumbnailDensity = 2;
// What a picture leaves free at the foot of its thumbnail.
constexpr double kRoomForPrice = 19;

// From a button's centre.
constexpr double kPriceY = 40, kOwnedMarkY = 20, kLockY = -40, kLevelY = -45;
constexpr double kPriceScale = 0.8, kLevelScale = 0.5;

// The top level is a single column, other lists fill rows of three. In a list, index 7 is row 2,
// column 1, which gives {125 + 115, 265 + 250} = {240, 515}.
Vec2 slotOf(GoodsId list, int index) {
  if (list == kTopLevel) return kFirstOfTopLevel + Vec2{0, index * kSpacing.y};
  const int row = index / kColumns, column = index % kColumns;
  return kFirstOfList + Vec2{column * kSpacing.x, row * kSpacing.y};
}

void drawBackings(const Canvas& canvas, const obj_compras& button) {
  if (button.showsPrice()) canvas.draw("spr_compras_precio", button.look());
  if (button.loTiene()) canvas.draw("spr_compras_tiene", {.x = button.x, .y = button.y + kOwnedMarkY});
  if (button.locked()) {
    canvas.draw("spr_compras_cerrado", button.look());
    canvas.draw("spr_compras_candado", {.x = button.x, .y = button.y + kLockY});
  }
}

void drawNumbers(const Canvas& canvas, const obj_compras& button) {
  if (button.showsPrice()) {
    // The value is there because showsPrice tests for it. Offset and size both follow xscale, so
    // the price keeps its place on a scaled button.
    drawPrice(canvas, button.miPrecio.value(), {button.x, button.y + kPriceY * button.xscale},
              kPriceScale * button.xscale);
  }
  if (button.locked()) {
    canvas.text(std::to_string(button.miNivel),
                {.x = button.x, .y = button.y + kLevelY, .scale = kLevelScale, .colour = kRed});
  }
}

}  // namespace

void obj_controlVentas::create() {
  // The grid has 16 cells, and category 149 with its 16 goods fills it; a longer list needs a
  // larger grid.
  thumbnails_.emplace(game(), kThumbnailGrid, kThumbnail, kThumbnailDensity);
  scr_crearBotonesCompras();
  // Only the first list waits above the window. Buttons made later by open or back start falling
  // at once.
  for (const auto& button : buttons_) button->drop.aparecer = false;
}

void obj_controlVentas::open(GoodsId id) {
  arreglo_atras.push_back(id);
  scr_crearBotonesCompras();
}

bool obj_controlVentas::back() {
  // The last entry is never popped, because rebuilding and drawing both read the end of the stack.
  if (arreglo_atras.size() == 1) return false;
  arreglo_atras.pop_back();
  scr_crearBotonesCompras();
  return true;
}

// Replaces what is shown by the list or try-on at the top of the back stack.
void obj_controlVentas::scr_crearBotonesCompras() {
  all<obj_compras>().destroy();
  all<obj_maniquie>().destroy();
  // The handles belong to the buttons just destroyed, and the size must be 0 again, as it numbers
  // the slots below.
  buttons_.clear();

  const GoodsId shown = arreglo_atras.back();
  // An offer is a leaf of the tree: it gets a mannequin and no buttons.
  if (const Offer* offer = findOffer(shown)) return crearManiquie(world(), *offer);
  for (const GoodsId child : childrenOf(shown)) {
    const Vec2 slot = slotOf(shown, int(buttons_.size()));
    buttons_.emplace_back(spawn<obj_compras>(slot.x, slot.y, depth, child));
  }
}

// The last buttons are the first to fall into view, so their pictures are painted first.
void obj_controlVentas::endFrame() {
  // The index is signed so that the loop can end below 0; an empty list starts at -1 and paints
  // nothing.
  for (int cell = int(buttons_.size()) - 1; cell >= 0; --cell) {
    obj_compras& button = *buttons_[cell];
    thumbnails_->prepare(cell, button, [&](const Canvas& canvas, Rect frame) {
      // The frame is a copy, so this shortens it for one picture only. Room is kept for a price of
      // 0 too, and for an owned soap that no longer shows its price.
      if (button.miPrecio) frame.bottom -= kRoomForPrice;
      drawGoodsPicture(game(), canvas, button.miImagen, frame);
    });
  }
}

void obj_controlVentas::drawOverlay(Canvas& canvas) {
  // Counts drawn frames up to 30 and then stops, so the buttons are released exactly once.
  if (conteo_ventas < kAppearDelay && ++conteo_ventas == kAppearDelay) {
    for (const auto& button : buttons_) button->drop.aparecer = true;
  }

  const obj_fondocompras& backdrop = *first<obj_fondocompras>();
  if (arreglo_atras.back() == kTopLevel) {
    canvas.draw("spr_escaparate", backdrop.look());
  } else {
    canvas.draw(backdrop);
  }
  if (first<obj_maniquie>()) canvas.draw("spr_probador", backdrop.look());
  // Drawn after the backdrop, clipped to its window, and before the frame, which covers the edges.
  // Until the count is full the list is left out altogether.
  if (conteo_ventas == kAppearDelay) drawList(canvas.clipped(backdrop.window()));
  canvas.draw("spr_marcocompras", {.x = backdrop.x - kFrameBorder, .y = backdrop.y - kFrameBorder});
}

// Layer by layer, so that each layer is one batch.
void obj_controlVentas::drawList(const Canvas& canvas) const {
  for (const auto& button : buttons_) canvas.draw(*button);
  // The cells are counted in the order of buttons_, as in endFrame; another order would put
  // pictures on the wrong buttons.
  for (int cell = 0; const auto& button : buttons_)
    thumbnails_->draw(canvas, cell++, *button, button->look());
  for (const auto& button : buttons_) drawBackings(canvas, *button);
  for (const auto& button : buttons_) drawNumbers(canvas, *button);
}

}  // namespace zorvi
