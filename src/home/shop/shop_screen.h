#pragma once

#include <optional>
#include <vector>

#include "home/closet/thumbnails.h"
#include "home/shop/tree.h"

namespace zorvi {

class obj_compras;

// The shop controller: it walks the category tree, lays out each list and draws the stall around it.
class obj_controlVentas : public Instance {
 public:
  void create() override;
  void endFrame() override;
  void drawOverlay(Canvas& canvas) override;

  // Goes down to a category's list or to an offer's try-on.
  void open(GoodsId id);
  // Goes one level up, and says whether there was one.
  bool back();

 private:
  void scr_crearBotonesCompras();
  void drawList(const Canvas& canvas) const;

  std::vector<GoodsId> arreglo_atras{kTopLevel};  // the way down to what is shown
  std::vector<Handle<obj_compras>> buttons_;      // each has the thumbnail cell of its index
  std::optional<Thumbnails> thumbnails_;
  int conteo_ventas = 0;  // frames since the shop opened
};

}  // namespace zorvi
