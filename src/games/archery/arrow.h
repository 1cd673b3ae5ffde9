#pragma once

#include "games/archery/flight.h"
#include "platform/game.h"

namespace zorvi::archery {

// An arrow. Its position is its point, and its shape lies a little way down the shaft, about as far as an
// apple is round: so the point is abreast of a target's middle at contact, from whichever side it comes.
class obj1_Flecha : public Instance {
 public:
  enum class State : std::uint8_t { flying, quivering, resting, dropping };

  explicit obj1_Flecha(const Flight& flight) : flight_(flight) {}
  void create() override;
  void update() override;

  // Falls away, tumbling.
  void drop();
  // Notes where it sits in something that it has hit.
  void lodgeIn(const Instance& wood);
  // Returns to that place, which has since turned by an angle.
  void keepTo(const Instance& wood, double turn = 0);

  State acto = State::flying;
  Handle<> miTronco;   // the trunk that it sticks in
  Handle<> miVortice;  // the portal that it last entered

 private:
  void fly();

  Flight flight_;
  double disT_ = 0, dirT_ = 0;
};

}  // namespace zorvi::archery
