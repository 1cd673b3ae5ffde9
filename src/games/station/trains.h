// The steam trains that roll toward the rider, with lids on their roofs to bounce on.
#pragma once

#include "games/station/missions.h"
#include "platform/game.h"

namespace zorvi::station {

inline constexpr double kTrainSpeed = 2.5;

// Every piece of a train rolls to the left at the same speed. All but the lids and the headlight lie in
// shade, so that what can be bounced on stands out.
class TrainPiece : public Instance {
 public:
  explicit TrainPiece(Colour shade = Colour::hex(0xc4b8e2)) { tint = shade; }
  void update() override { x -= kTrainSpeed; }
};

// A sprung lid on a train's roof. It is good for one bounce.
class obj3_carritotapa : public TrainPiece {
 public:
  obj3_carritotapa() : TrainPiece(kWhite) {}
  void create() override;
  void update() override;

  void bounce() { colisiono_ = bouncing_ = true; }
  bool used() const { return colisiono_; }
  const LuggageColour& micolor() const { return *micolor_; }

 private:
  const LuggageColour* micolor_ = nullptr;
  int peliculatapa_ = 0;
  bool bouncing_ = false, colisiono_ = false;
};

enum class Headlight : std::uint8_t { off, on };

// Builds a train whose nose is a little to the right of `origin`.
void buildTrain(World& world, double origin, Headlight headlight);

void addTrains(Content& content);

}  // namespace zorvi::station
