#pragma once

#include "games/thief/passer_by.h"

namespace zorvi::thief {

// A policeman on his beat. He stops a thief who hurries through the light of his lantern.
class obj8_policia : public PasserBy {
 public:
  void create() override;
  void update() override;
  void drawFigure(Canvas& canvas) const override;
  void destroyed() override { senhal1.destroy(); }

  void grab();

 private:
  Handle<> senhal1;
  bool catching_ = false;
};

// The ground sign: the pool of light around a policeman.
class obj8_senhal : public Instance {
 public:
  explicit obj8_senhal(obj8_policia& owner) : miPadre(owner) {}
  void create() override;
  void draw(Canvas& canvas) override { canvas.additive().draw(*this); }

  Handle<obj8_policia> miPadre;
  bool unavezBrundo = false;  // its crossing has been paid
};

}  // namespace zorvi::thief
