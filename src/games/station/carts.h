// The suitcase carts that the walkers push, and the zones by which the rider meets them.
#pragma once

#include "games/station/missions.h"
#include "games/station/walkers.h"

namespace zorvi::station {

// It rolls with its walker until the rider bounces on it or knocks it over; then both come to rest.
class obj3_carritotobin : public Instance {
 public:
  enum class Act : std::uint8_t { rolling, bouncedOn, toppling };

  explicit obj3_carritotobin(Walker& walker) : mipadre_(walker), mipersonaje_(walker.person()) {}
  void create() override;
  void update() override;

  void play(Act act);
  const LuggageColour& micolor() const { return *micolor_; }
  Person mipersonaje() const { return mipersonaje_; }
  bool atRest() const { return llego_; }

 private:
  Handle<Walker> mipadre_;
  Person mipersonaje_;
  const LuggageColour* micolor_ = nullptr;
  Act acto_ = Act::rolling;
  int pelicula_ = 0;  // the frame of the act's animation
  bool llego_ = false;
};

// An invisible part of a cart, good for one contact. It goes when its cart does.
class CartZone : public Instance {
 public:
  CartZone(obj3_carritotobin& cart, Vec2 offset) : mipadre_(cart), offset_(offset) {}
  void update() override;

  obj3_carritotobin& cart() const { return *mipadre_; }
  bool used() const { return colisiono_ || !mipadre_; }
  // Uses the zone up, and has its cart play an act.
  void trigger(obj3_carritotobin::Act act);

 private:
  Handle<obj3_carritotobin> mipadre_;
  Vec2 offset_;
  bool colisiono_ = false;
};

// The top of the suitcases, where the rider bounces.
class obj3_colisionverde : public CartZone {
 public:
  explicit obj3_colisionverde(obj3_carritotobin& cart) : CartZone(cart, {-15, -130}) {}
  void create() override { xscale = 0.7; }
};

// The side of the cart, where the rider crashes.
class obj3_colisionroja : public CartZone {
 public:
  explicit obj3_colisionroja(obj3_carritotobin& cart) : CartZone(cart, {-30, -40}) {}
};

void addCarts(Content& content);

}  // namespace zorvi::station
