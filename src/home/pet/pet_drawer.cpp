/*
 * Dresses a skeleton by writing the outfit, the mood and the condition into its slots, and draws
 * it. Everything but the recoloured copies is written again on each call, so a change of outfit or
 * mood shows at the next one. The copies are remembered in `attached_` and compared with what the
 * outfit now needs. The blush is remembered too, as it depends on the moods before.
 */
#include "home/pet/pet_drawer.h"

#include <algorithm>

#include "home/pet/catalogue.h"
#include "home/pet/recolour.h"

namespace zorvi {
namespace {

// The brows and mouth of each mood, in the order of Mood.
struct Face {
  // A function, because the brows depend on the body colour as well as on the mood.
  FacePair (*brows)(int colour);
  std::string_view mouth;
};
// Indexed by the value of Mood, so a new mood needs its row at the same place.
constexpr std::array<Face, 6> kFaces{{
    {arreglo_cejas_normal, "Capa 24"},
    {arreglo_cejas_normal, "boca3"},
    {arreglo_cejas_normal, "boca3"},
    {arreglo_cejas_enojado, "boca2"},
    {arreglo_cejas_enojado, "boca_enojado"},
    {arreglo_cejas_triste, "boca2"},
}};

constexpr Vec2 kMouthUnderMoustache{0, 15};

// The two outer marks that animations throw off: tears, stars, snores, steam. A calm face shows neither.
constexpr std::array kOuterMarks{"estrellista2", "estrellista3"};

// Slots whose attachments bear the same names. A costume's hood covers the ears; any headwear, the feeler.
constexpr std::array kEarSlots{"ear_left", "ear_right", "ear_inside_left", "ear_inside_right"};
constexpr std::array kFeelerSlots{"feeler", "feeler_star"};

void setPair(Skeleton& skeleton, std::string_view left, std::string_view right, const FacePair& pair) {
  skeleton.setAttachment(left, pair.left);
  skeleton.setAttachment(right, pair.right);
}

}  // namespace

void create_dibujoMonito(Instance& drawer) {
  drawer.setSprite("sprMonito");
  drawer.animationSpeed = kPetAnimationSpeed;
  drawer.skeleton().play("parado");
  drawer.skeleton().play("parpadeo", kBlinkTrack);
}

Skeleton stillPet(const Assets& assets, double frame) {
  Skeleton skeleton(assets.sprite("sprMonito"));
  skeleton.play("parado");
  // Moves the idle animation alone; the blink is started afterwards and stays at its beginning.
  skeleton.setFrame(frame);
  skeleton.play("parpadeo", kBlinkTrack);
  skeleton.setAttachment("shadow", kNoPart);
  return skeleton;
}

void PetDrawer::dibujarMonito(const Canvas& canvas, Instance& drawer, const PetCondition& condition) {
  dress(drawer.game(), drawer.skeleton(), condition);
  canvas.draw(drawer);
}

// Each step also writes the slots of things that are not worn, which is what takes an old item
// off.
void PetDrawer::dress(Game& game, Skeleton& skeleton, const PetCondition& condition) {
  dressBody(skeleton);
  dressClothes(skeleton);
  dressFace(skeleton);
  showCondition(skeleton, condition);
  attachCopies(game, skeleton);
}

void PetDrawer::dressBody(Skeleton& skeleton) const {
  skeleton.setSkin(outfit.varCuerpo == 0 ? "default" : "coat" + std::to_string(outfit.varCuerpo));
  skeleton.setAttachment("Capa 26", arreglo_cuerpo(outfit.varCuerpo));

  const bool hooded = outfit.varTraje.worn();
  // A hat hides the feeler but leaves the ears; a costume hides both.
  const bool covered = hooded || outfit.varSombrero.worn() || outfit.varSombreroM.worn();
  for (const char* slot : kEarSlots) skeleton.setAttachment(slot, hooded ? kNoPart : slot);
  for (const char* slot : kFeelerSlots) skeleton.setAttachment(slot, covered ? kNoPart : slot);

  // The table throws on a row it does not have, so it is asked only for a costume that is worn.
  const Costume costume = hooded ? arreglo_ropa_trajes(outfit.varTraje.row) : Costume{};
  skeleton.setAttachment("ropa_trajes", costume.body);
  skeleton.setAttachment("bonecabeza", costume.head);
  skeleton.setAttachment("bonecola", costume.tail);
}

void PetDrawer::dressClothes(Skeleton& skeleton) const {
  const WornPiece& worn = outfit.varRopa;
  // As with costumes, the row is looked up only when clothes are worn. Each layer has a hue of its
  // own; the detail and the accessory get no tint.
  const Clothes clothes = worn.worn() ? arreglos_ropas(outfit.arregloropas, worn.row) : Clothes{};
  skeleton.setAttachment("ropa1", clothes.first.name);
  skeleton.setSlotLook("ropa1", {.tint = clothes.first.tint(worn.colour)});
  skeleton.setAttachment("ropa2", clothes.second.name);
  skeleton.setSlotLook("ropa2", {.tint = clothes.second.tint(worn.secondColour)});
  skeleton.setAttachment("ropa_detalle", clothes.detail);
  skeleton.setAttachment("ropa_accesorio", clothes.accessory);
}

void PetDrawer::dressFace(Skeleton& skeleton) {
  const Face& face = kFaces.at(std::size_t(miEstado));
  skeleton.setAttachment("bone5", arreglo_parpados(outfit.varCuerpo));
  setPair(skeleton, "ceja1", "ceja2", face.brows(outfit.varCuerpo));
  skeleton.setAttachment("bone4", face.mouth);
  // The offset is written even without a beard, or the mouth would stay low after the beard came
  // off.
  skeleton.setSlotLook("bone4", {.offset = outfit.varBarba.worn() ? kMouthUnderMoustache : Vec2{}});

  const bool calm = miEstado == Mood::normal || miEstado == Mood::feliz || miEstado == Mood::muyfeliz;
  for (const char* slot : kOuterMarks) skeleton.setSlotLook(slot, {.alpha = calm ? 0.0 : 1.0});

  // A blush lasts as long as the pet stays glad.
  if (miEstado != Mood::feliz) blushing_ = miEstado == Mood::muyfeliz;
  // `muyfeliz` starts the blush, `feliz` keeps whatever was there, and any other mood ends it.
  // Eating after great joy thus still blushes, while eating after a normal mood does not.
  setPair(skeleton, "bone16", "bone15", blushing_ ? FacePair{"verguenza", "verguenza_der"} : FacePair{});

  const WornPiece& lashes = outfit.varPestanhas;
  setPair(skeleton, "pestanha1", "pestanha2",
          lashes.worn() ? arreglo_ropa_pestanhas(lashes.row) : FacePair{});
}

void PetDrawer::showCondition(Skeleton& skeleton, const PetCondition& condition) const {
  const WearyLids lids = arreglo_parpados_enfermo(outfit.varCuerpo);
  setPair(skeleton, "bone45", "bone43", condition.sick ? lids.sick : FacePair{});
  setPair(skeleton, "bone46", "bone44", condition.tired ? lids.tired : FacePair{});
  skeleton.setAttachment("bone47", condition.sick ? "termometro" : kNoPart);
  // Dirt is both switch and strength: 0 removes the picture, 0.3 shows it at alpha 0.3.
  skeleton.setAttachment("Capa 27", condition.dirt > 0 ? "suciedad" : kNoPart);
  skeleton.setSlotLook("Capa 27", {.alpha = condition.dirt});
  skeleton.setSlotLook("bone17", {.offset = condition.pupils[0]});
  skeleton.setSlotLook("bone18", {.offset = condition.pupils[1]});
}

// Each copy becomes an attachment named after its slot, so it turns and squashes with its bone.
void PetDrawer::attachCopies(Game& game, Skeleton& skeleton) {
  std::vector<Accessory> wanted = accessoriesOf(outfit);
  // The pupils are copied like accessories, since they too take a chosen colour, and they are
  // wanted whatever the pet wears.
  wanted.push_back({"bone17", "sprOjo1", outfit.varOjos});
  wanted.push_back({"bone18", "sprOjo2", outfit.varOjos});

  // Empties all the old slots first, so that an item taken off leaves nothing behind. Slots still
  // in use are filled again below.
  for (const Accessory& old : attached_) skeleton.setAttachment(old.slot, kNoPart);
  for (const Accessory& piece : wanted) {
    // Slot, picture and colour must all match for a copy to be reused. `attached_` stands for what
    // this skeleton holds, so another skeleton would be taken to have copies it never received.
    if (std::ranges::find(attached_, piece) == attached_.end()) {
      skeleton.addAttachment(piece.slot, spriteSurf(game, game.assets().sprite(piece.picture), piece.colour));
    }
    skeleton.setAttachment(piece.slot, piece.slot);
  }
  // Replaced last, as both loops above still need the old list.
  attached_ = std::move(wanted);
}

}  // namespace zorvi
