/*
 * Moves the suitcase carts and runs their three animations. Two zones follow each cart, and a
 * contact passed to trigger switches the cart's act; when the animation of a bounce or a fall
 * ends, the cart stops and tells its walker to stop as well.
 */
#include "games/station/carts.h"

#include "games/station/scenery.h"

namespace zorvi::station {
namespace {

struct ActAnimation {
  const char* name;
  int step, end;
};

// By act. Rolling goes round; the others hold their last frame.
constexpr std::array<ActAnimation, 3> kAnimations{{
    {"andando1", 1, 60},
    {"saltandoencima", 2, 80},
    {"callendose", 1, 54},
}};

}  // namespace

void obj3_carritotobin::create() {
  skeleton().setSkin("caminando");
  spawn<obj3_colisionroja>(x, y, depth - 1, *this);
  spawn<obj3_colisionverde>(x, y, depth - 1, *this);
  micolor_ = &random().pick(kLuggageColours);
  skeleton().setAttachment("maleta1", micolor_->topSuitcase);
  skeleton().setAttachment("maleta2", micolor_->lowerSuitcase);
  skeleton().setAttachment("maleta3", micolor_->lowerSuitcase);
}

void obj3_carritotobin::play(Act act) {
  // A repeated call must not restart the animation, since a held key asks for the same act every
  // frame.
  if (act == acto_) return;
  acto_ = act;
  pelicula_ = 0;
  skeleton().play(kAnimations.at(int(act)).name);
}

void obj3_carritotobin::update() {
  if (mipersonaje_ == Person::man && input().key(letterKey('C')).held) play(Act::toppling);
  const ActAnimation& animation = kAnimations.at(int(acto_));
  holdFrame(pelicula_);
  // Rolling wraps from frame 60 to 0. After a bounce the count goes up by 2, so the cart rolls on
  // for 39 updates and comes to rest on the 40th, at frame 80.
  pelicula_ = std::min(pelicula_ + animation.step, animation.end);
  if (pelicula_ == animation.end) {
    if (acto_ == Act::rolling) {
      pelicula_ = 0;
    } else {
      llego_ = true;
      if (mipadre_) mipadre_->stop();
    }
  }
  if (!llego_) x += kWalkingSpeed;
}

void CartZone::update() {
  if (!mipadre_) return destroy();
  moveTo(mipadre_->position() + offset_);
}

void CartZone::trigger(obj3_carritotobin::Act act) {
  colisiono_ = true;
  mipadre_->play(act);
}

void addCarts(Content& content) {
  content.addKinds({
      {"obj3_carritotobin", kWorldPieces, "spr_j3_carritotobin", behaviour<obj3_carritotobin>()},
      {"obj3_colisionverde", "", "spr_j3_colisionverde", behaviour<obj3_colisionverde>()},
      {"obj3_colisionroja", "", "spr_j3_colisionroja", behaviour<obj3_colisionroja>()},
  });
}

}  // namespace zorvi::station
