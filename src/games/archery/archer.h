// The pet and its bow.
#pragma once

#include "games/archery/flight.h"
#include "platform/game.h"

namespace zorvi::archery {

// The bow. The controller poses it; it never moves by itself.
class obj1_arco : public Instance {
 public:
  void create() override;

  // Draws the string and aims, as near to a direction as the quarter from level to straight up allows.
  void bend(double pull, double direction);
  // One frame without a pull. The next arrow is nocked half a second after a shot.
  void rest();
  void shoot(const Flight& flight);

  bool recto = false;  // the next shot flies straight

 private:
  int conteo_ = 0;
};

// The pet, in whatever it wears at home.
class obj1_monito : public Instance {
 public:
  void create() override;
};

}  // namespace zorvi::archery
