#include "home/rooms/feeding.h"

#include <algorithm>
#include <array>

#include "core/inicial.h"
#include "core/level_up.h"
#include "home/pet/pet.h"

namespace zorvi {
namespace {

constexpr double kFull = 0.95;
constexpr double kOvereating = 0.2;  // the body shape that a food costs a full pet
constexpr double kCrumbs = 0.1;      // the cleanliness that every food costs

// Gains are hundredths. A food's value is both its satiety and its experience.
struct Food {
  std::string_view lastKey;  // the row serves the keys after those of the row above, up to this one
  int value, miDiversion, miSalud;
};

constexpr auto kFoods = std::to_array<Food>({
    {"sprite132", 10, 0, 0},  {"sprite136", 23, 0, 0}, {"sprite139", 35, 0, 0},  {"sprite142", 35, 1, 0},
    {"sprite146", 10, 0, 0},  {"sprite150", 23, 0, 0}, {"sprite154", 35, 0, 0},  {"sprite158", 35, 5, 0},
    {"sprite161", 10, 5, 0},  {"sprite164", 23, 5, 0}, {"sprite166", 23, 10, 0}, {"sprite168", 35, 5, 0},
    {"sprite171", 15, 0, 1},  {"sprite174", 23, 0, 1}, {"sprite177", 35, 0, 1},  {"sprite178", 40, 0, 1},
    {"sprite179", 15, 0, 0},  {"sprite180", 25, 0, 0}, {"sprite181", 30, 0, 0},  {"sprite182", 50, 0, 0},
    {"sprite185", 10, 5, 0},  {"sprite188", 23, 5, 0}, {"sprite191", 35, 5, 0},  {"sprite194", 35, 7, 0},
    {"sprite196", 35, 10, 0}, {"sprite200", 15, 0, 0}, {"sprite204", 25, 0, 0},  {"sprite208", 30, 0, 0},
    {"sprite211", 15, 0, 1},  {"sprite213", 23, 0, 1}, {"sprite216", 35, 0, 1},  {"sprite217", 35, 0, 2},
});

struct Potion {
  std::string_view key;
  int miSalud, miEnergia, miCuerpo, miExp;
};

constexpr auto kPotions = std::to_array<Potion>({
    {"sprite330", 20, 0, 0, 10},
    {"sprite329", 50, 0, 0, 25},
    {"sprite327", 0, 50, 0, 25},
    {"sprite328", 0, 0, 100, 50},
    {"sprite331", 100, 100, 0, 50},
});

void useUp(Game& game, SaveMap stock, std::string_view key, int experience) {
  SaveMaps& saves = inicial(game).saves;
  if (saves.addExperience(experience)) showLevelUp(game);
  saves.addToStock(stock, key, -1);
}

void eat(obj_monito& pet, std::string_view key) {
  const Food& food = *std::ranges::lower_bound(kFoods, key, {}, &Food::lastKey);
  useUp(pet.game(), SaveMap::refri, key, food.value);
  Needs& needs = inicial(pet).needs;
  const double satiety = needs.change(Need::hambre, 0);
  needs.changeCuerpo(atLeast(satiety, kFull) ? -kOvereating : 0);
  needs.change(Need::hambre, food.value / 100.0);
  needs.change(Need::diversion, food.miDiversion / 100.0);
  needs.change(Need::vida, food.miSalud / 100.0);
  needs.soil(kCrumbs);
  pet.accion = PetAction::eating;
}

void drink(const obj_monito& pet, std::string_view key) {
  const Potion& potion = *std::ranges::find(kPotions, key, &Potion::key);
  useUp(pet.game(), SaveMap::pociones, key, potion.miExp);
  Needs& needs = inicial(pet).needs;
  needs.change(Need::energia, potion.miEnergia / 100.0);
  needs.change(Need::vida, potion.miSalud / 100.0);
  needs.changeCuerpo(potion.miCuerpo / 100.0);
  pet.spawn("objEfectoPocion", pet.x, pet.y, pet.depth);
}

}  // namespace

bool refuses(const obj_monito& pet, SaveMap stock) {
  const Needs& needs = inicial(pet).needs;
  return stock == SaveMap::refri && atMost(needs.cuerpo(), 0) && atLeast(needs.stored(Need::hambre), 1);
}

// A stock holds only goods of its own sort, so every key has its row.
void scrDarComida(obj_monito& pet, SaveMap stock, std::string_view key) {
  if (stock == SaveMap::refri) {
    eat(pet, key);
  } else {
    drink(pet, key);
  }
}

}  // namespace zorvi
