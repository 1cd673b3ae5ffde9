// The soap, and the bubbles that it leaves on the pet.
#pragma once

#include <array>

#include "home/rooms/home_control.h"

namespace zorvi {

// The soap in use. Rubbed briskly over the pet, it lathers.
class obj_jabon : public HomeControl {
 public:
  obj_jabon() : HomeControl(TouchStep::soap) {}

  void create() override;
  void route(camara& home) override;
  void update() override;

  // In this visit to the bath, those that have gone included.
  int bubblesMade() const { return conteoBurbujas; }

 private:
  void makeBubble();

  Vec2 start_;
  bool agarrado = false;
  int agarradoi = 0;  // the touch that holds it
  int conteoBurbujas = 0;
  int conteoBurbujas2 = 0;                // brisk frames since the last bubble
  std::array<Handle<>, 76> arr_Burbujas;  // the latest bubbles; a new one takes the place of the oldest
};

void addSoap(Content& content);

}  // namespace zorvi
