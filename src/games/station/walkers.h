// The wizards and witches who walk along the platform, each pushing a suitcase cart.
#pragma once

#include "platform/game.h"

namespace zorvi::station {

inline constexpr double kWalkingSpeed = 1;

enum class Person : std::uint8_t { man, woman };

class Walker : public Instance {
 public:
  explicit Walker(Person person) : person_(person) {}
  void create() override;
  void update() override;

  Person person() const { return person_; }
  void stop() { walking_ = false; }

 private:
  Person person_;
  double peliculacaminando_ = 0;
  bool walking_ = true;
};

// Sets a walker and a cart on the platform.
void sendWalker(World& world, Person person, double x);

void addWalkers(Content& content);

}  // namespace zorvi::station
