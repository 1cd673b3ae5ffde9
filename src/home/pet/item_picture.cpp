/*
 * Draws an item by listing its pictures as layers, back to front, in the pet's own coordinates.
 * The union of their boxes is then fitted into the frame, and every layer is drawn with the same
 * scale and shift, so the parts keep their places relative to each other.
 */
#include "home/pet/item_picture.h"

#include "home/pet/accessories.h"
#include "home/pet/catalogue.h"
#include "home/pet/recolour.h"

namespace zorvi {
namespace {

// Where the right pupil lies on the pet; the left one mirrors it.
constexpr Vec2 kPupil{70, -272};

struct Layer {
  Sprite picture;
  double colour = 0;
  Colour tint = kWhite;
  Vec2 at;
  double xscale = 1;

  // The area in the pet's coordinates. Mirroring swaps the sides: a picture from 10 to 30 covers
  // -30 to -10. Only the sign of `xscale` counts here, so it must stay 1 or -1.
  Rect box() const {
    const Rect& own = picture->box;
    return Rect::sized(at.x + (xscale < 0 ? -own.right : own.left), at.y + own.top, own.width(),
                       own.height());
  }
};

std::vector<Layer> clothesLayers(const Assets& assets, const Outfit& outfit) {
  const WornPiece& worn = outfit.varRopa;
  const Clothes clothes = arreglos_ropas(outfit.arregloropas, worn.row);
  std::vector<Layer> layers{
      {.picture = assets.sprite(clothes.first.name), .tint = clothes.first.tint(worn.colour)},
      {.picture = assets.sprite(clothes.second.name), .tint = clothes.second.tint(worn.secondColour)},
      {.picture = assets.sprite(clothes.detail)}};
  if (clothes.accessory != kNoPart) layers.push_back({.picture = assets.sprite(clothes.accessory)});
  return layers;
}

std::vector<Layer> eyeLayers(const Assets& assets, const Outfit& outfit) {
  std::vector<Layer> layers{
      {.picture = assets.sprite("pet_eyes")},
      {.picture = assets.sprite("sprOjo1"), .colour = outfit.varOjos, .at = {-kPupil.x, kPupil.y}},
      {.picture = assets.sprite("sprOjo2"), .colour = outfit.varOjos, .at = kPupil},
      {.picture = assets.sprite("pet_glints")}};
  if (outfit.varPestanhas.worn()) {
    const Sprite& lashes = assets.sprite(arreglo_ropa_pestanhas(outfit.varPestanhas.row).left);
    layers.push_back({.picture = lashes});
    // The left lash serves both eyes, flipped about the pet's middle line.
    layers.push_back({.picture = lashes, .xscale = -1});
  }
  return layers;
}

std::vector<Layer> layersOf(const Assets& assets, const Outfit& outfit) {
  // Clothes come first and hide any accessories from the picture. The eyes are the last resort,
  // which is how eyelashes get there.
  if (outfit.varRopa.worn()) return clothesLayers(assets, outfit);
  std::vector<Layer> layers;
  for (const Accessory& piece : accessoriesOf(outfit)) {
    layers.push_back({.picture = assets.sprite(piece.picture), .colour = piece.colour});
  }
  return layers.empty() ? eyeLayers(assets, outfit) : layers;
}

}  // namespace

void drawItem(const Canvas& canvas, const Assets& assets, const Outfit& outfit, const Rect& frame) {
  const std::vector<Layer> layers = layersOf(assets, outfit);
  // `front` needs a layer, and each branch of `layersOf` gives at least one.
  Rect box = layers.front().box();
  for (const Layer& layer : layers) box = box.joined(layer.box());
  // The tighter side decides: a 200 by 50 box in a 100 by 100 frame gets 0.5, not 2.
  const double scale = std::min(frame.width() / box.width(), frame.height() / box.height());
  for (const Layer& layer : layers) {
    const Vec2 at = frame.centre() + (layer.at - box.centre()) * scale;
    // Clothes take their hue from the tint and leave `colour` at 0; accessories and pupils do the
    // opposite.
    recoloured(canvas, layer.colour)
        .draw(layer.picture,
              {.x = at.x, .y = at.y, .scale = scale, .xscale = layer.xscale, .tint = layer.tint});
  }
}

}  // namespace zorvi
