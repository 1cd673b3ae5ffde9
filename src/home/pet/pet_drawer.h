// The pet as a paper doll: the skeleton `sprMonito`, dressed slot by slot.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "home/pet/accessories.h"
#include "platform/game.h"

namespace zorvi {

// The pet's animations run one frame a game frame.
inline constexpr double kPetAnimationSpeed = 4;
inline constexpr int kBlinkTrack = 1;

// Calm, glad, blushing with joy, cross, furious and frightened.
enum class Mood : std::uint8_t { normal, feliz, muyfeliz, enojado, muyenojado, asustado };

// What only the living pet shows.
struct PetCondition {
  bool sick = false, tired = false;
  double dirt = 0;               // its alpha
  std::array<Vec2, 2> pupils{};  // how far each has moved, in the skeleton's coordinates
};

// Makes an instance the idling, blinking pet, for a PetDrawer to dress.
void create_dibujoMonito(Instance& drawer);

// The idle pet at one frame, without its shadow: for pictures of it.
Skeleton stillPet(const Assets& assets, double frame);

// Dresses and draws one pet. It keeps the recoloured copies of pupils and accessories, and makes one anew
// only when its item or colour has changed.
class PetDrawer {
 public:
  Outfit outfit;
  Mood miEstado = Mood::normal;

  // Draws an instance that create_dibujoMonito has set up.
  void dibujarMonito(const Canvas& canvas, Instance& drawer, const PetCondition& condition = {});
  // Dresses a skeleton, which can then be drawn like any other. Give it the same skeleton every time.
  void dress(Game& game, Skeleton& skeleton, const PetCondition& condition = {});

 private:
  void dressBody(Skeleton& skeleton) const;
  void dressClothes(Skeleton& skeleton) const;
  void dressFace(Skeleton& skeleton);
  void showCondition(Skeleton& skeleton, const PetCondition& condition) const;
  void attachCopies(Game& game, Skeleton& skeleton);

  std::vector<Accessory> attached_;
  bool blushing_ = false;
};

}  // namespace zorvi
