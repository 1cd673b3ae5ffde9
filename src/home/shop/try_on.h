// The try-on: a mannequin that wears the item on offer, colour arrows, a price tag and a buy button.
#pragma once

#include "home/pet/pet_drawer.h"
#include "home/shop/offers.h"

namespace zorvi {

// The mannequin. It makes the try-on's other pieces, and takes them along when it is removed.
class obj_maniquie : public Instance {
 public:
  explicit obj_maniquie(const Offer& offer) : offer_(offer), item_(offer.opening()) {}

  void create() override;
  void drawOverlay(Canvas& canvas) override;
  void destroyed() override;

  // Gives the part being coloured the colour before (-1) or after (1) the last one chosen.
  void stepColour(int direction);
  // Goes on from the main part's colour to the second part's.
  void colourSecondPart();

  const ClothingItem& item() const { return item_; }
  Cost cost() const { return offer_.costIn(item_.piece.colour); }

 private:
  const Offer& offer_;
  ClothingItem item_;
  int numeroColor = 0;  // where the arrows stand in the offer's colours
  bool onSecondPart_ = false;
  PetDrawer drawer_;
};

// Opens the try-on of an offer.
void crearManiquie(World& world, const Offer& offer);

void addTryOnKinds(Content& content);

}  // namespace zorvi
