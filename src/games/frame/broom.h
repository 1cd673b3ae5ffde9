// The brooms that the station and flight games sell and ride.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/frame/menu_form.h"

namespace zorvi {

// The shop's card pictures, in its order, and their names, which are the record's owned-item keys.
std::vector<GearPicture> broomCards();
std::vector<std::string> broomKeys();

// A broom keeps under its rider, and sheds a spark in every frame. Make it with `spawnAs`.
class Broom : public Instance {
 public:
  // `gear` is the selected broom, if any; `trailKind` names the sparks' kind, which needs only a row. Without
  // a broom of its own the rider leaves the trail of `plainTrail`, or the plain trail when that is none.
  Broom(Instance& rider, Vec2 offset, std::optional<int> gear, std::string trailKind,
        std::optional<int> plainTrail = std::nullopt)
      : rider_(rider),
        offset_(offset),
        gear_(gear),
        plainTrail_(plainTrail),
        trailKind_(std::move(trailKind)) {}
  void create() override;
  void update() override;
  void draw(Canvas& canvas) override;

 private:
  Handle<> rider_;
  Vec2 offset_;
  std::optional<int> gear_, plainTrail_;
  std::string trailKind_;
  std::string_view sprite_particula_;
};

}  // namespace zorvi
