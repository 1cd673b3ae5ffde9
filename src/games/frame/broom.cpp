/*
 * Draws on one table of pictures for both the shop and the ride. A row's index is the gear number,
 * and its card name doubles as the key. `create()` picks the pictures once. After that `update()`
 * takes place and angle from the rider and sheds a spark, and `draw()` paints the glowing sparks
 * before the broom, which so covers them.
 */
#include "games/frame/broom.h"

#include "games/frame/trail_spark.h"

namespace zorvi {
namespace {

struct BroomPictures {
  const char *card, *ridden, *trail;
};

constexpr BroomPictures kPlainBroom{"", "spr_j3_escoba", "spr_j3_estela"};
constexpr std::array<BroomPictures, kGearCount> kBrooms{{
    {"spr_j3_V_escobaamarilla", "spr_j3_escobaamarilla", "spr_j3_estela0"},
    {"spr_j3_V_escobaazul", "spr_j3_escobaazul", "spr_j3_estela1"},
    {"spr_j3_V_escobacafe", "spr_j3_escobacafe", "spr_j3_estela2"},
    {"spr_j3_V_escobanegra", "spr_j3_escobanegra", "spr_j3_estela3"},
    {"spr_j3_V_escobaroja", "spr_j3_escobaroja", "spr_j3_estela4"},
    {"spr_j3_V_escobarosada", "spr_j3_escobarosada", "spr_j3_estela5"},
    {"spr_j3_V_escobaverde", "spr_j3_escobaverde2", "spr_j3_estela6"},
    {"spr_j3_V_escobaverde2", "spr_j3_escobaverde", "spr_j3_estela6"},
}};
constexpr double kTrailReach = 70, kTrailScatter = 7;

}  // namespace

std::vector<GearPicture> broomCards() {
  std::vector<GearPicture> cards;
  cards.reserve(kBrooms.size());
  for (const BroomPictures& broom : kBrooms) cards.push_back({broom.card});
  return cards;
}

std::vector<std::string> broomKeys() {
  std::vector<std::string> keys;
  keys.reserve(kBrooms.size());
  for (const BroomPictures& broom : kBrooms) keys.emplace_back(broom.card);
  return keys;
}

void Broom::create() {
  const BroomPictures& pictures = gear_ ? kBrooms.at(*gear_) : kPlainBroom;
  setSprite(pictures.ridden);
  // A selected broom brings its own trail; `plainTrail_` counts only without one. With no gear and
  // a `plainTrail_` of 2, the rider sits on spr_j3_escoba and leaves spr_j3_estela2.
  sprite_particula_ = !gear_ && plainTrail_ ? kBrooms.at(*plainTrail_).trail : pictures.trail;
}

void Broom::update() {
  moveTo(rider_->position() + offset_);
  angle = rider_->angle;
  // Worked out after the move and the turn, so that the spark starts from this frame's place and
  // angle.
  const Vec2 at = position() + towards(angle, kTrailReach);
  const double scatter = random().real(-kTrailScatter, kTrailScatter);
  spawnAs<TrailSpark>(trailKind_, at.x, at.y + scatter, depth + 1).setSprite(sprite_particula_);
}

void Broom::draw(Canvas& canvas) {
  const Canvas glowing = canvas.additive();
  for (const TrailSpark& spark : all<TrailSpark>()) glowing.draw(spark);
  canvas.draw(*this);
}

}  // namespace zorvi
