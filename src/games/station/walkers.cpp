/*
 * Dresses and moves the people on the platform. sendWalker() picks the kind by person, and the
 * walker then chooses its clothes and spawns its own cart, handing itself over so that the cart
 * knows who pushes it.
 */
#include "games/station/walkers.h"

#include "games/frame/townsman.h"
#include "games/station/carts.h"
#include "games/station/scenery.h"

namespace zorvi::station {
namespace {

constexpr double kPlatformY = 450, kScale = 0.55;
constexpr double kStepFrames = 120, kStepRate = 1.5;

void dressMan(Skeleton& man, Random& random) {
  dressTownsman(man, random);
  man.setAttachment("sombrero3", random.choose({"sombrero2", "sombrero3", "sombrero4", "sombrero5"}));
}

void dressWoman(Skeleton& woman, Random& random) {
  woman.setAttachment("bone5", random.choose({"pelo", "pelo2", "pelo3", "pelo4"}));
}

struct PersonForm {
  const char *kind, *sprite, *arms;
  double cartAhead;
  void (*dress)(Skeleton&, Random&);
};

// Person is cast to an index into this table, so the rows must keep the order of the enum: man,
// then woman.
constexpr std::array<PersonForm, 2> kPeople{{
    {"obj3_personas", "spr_j3_personas", "caminandobrazos2carrito", 104, dressMan},
    {"obj3_mujer", "spr_j3_mujer", "caminandobrazoscarrito", 90, dressWoman},
}};

}  // namespace

void Walker::create() {
  const PersonForm& form = kPeople.at(int(person_));
  setScale(kScale);
  animationSpeed = 0;
  skeleton().play("caminando");
  skeleton().play(form.arms, 1);
  form.dress(skeleton(), random());
  spawn<obj3_carritotobin>(x + form.cartAhead, y, depth - 1, *this);
}

void Walker::update() {
  if (!walking_) return;
  x += kWalkingSpeed;
  for (const int track : {0, 1}) skeleton().setFrame(peliculacaminando_, track);
  peliculacaminando_ = wrap(peliculacaminando_ + kStepRate, kStepFrames);
}

void sendWalker(World& world, Person person, double x) {
  world.spawnAs<Walker>(kPeople.at(int(person)).kind, x, kPlatformY, -1, person);
}

void addWalkers(Content& content) {
  for (const PersonForm& form : kPeople) content.addKinds({{form.kind, kWorldPieces, form.sprite}});
}

}  // namespace zorvi::station
