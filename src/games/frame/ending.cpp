/*
 * Takes a finished run through its map and on to the coin screen, one `step()` a frame. The map
 * and the wait after it are skipped when the form has no map prefix, so the first call then brings
 * up the screen. `addRunEnding` makes the same test, and must have registered the kinds before a
 * step spawns them.
 */
#include "games/frame/ending.h"

#include "games/frame/pieces.h"

namespace zorvi {
namespace {

constexpr double kPileOffset = 80, kRewardY = 50;

}  // namespace

bool RunEnding::step(World& world, int best, int score) {
  // Keeps the coin screen from being spawned again, since the caller goes on calling.
  if (paid_) return false;
  if (!form_.mapPrefix.empty()) {
    if (!map_) map_ = ProgressMap::show(world, form_.mapPrefix, best, score);
    // The count is reached only once the map has finished, because `||` stops at its first true
    // side. With `framesAfterMap` at 60, the 60th such call goes on to the screen.
    if (!map_->terminomapa() || ++conteoterminomapa_ < form_.framesAfterMap) return false;
    map_.destroy();
  }
  showCoinScreen(world);
  paid_ = true;
  return true;
}

void RunEnding::showCoinScreen(World& world) const {
  const Vec2 at = form_.panelAt;
  Instance& dark = world.spawn(form_.dark, world.overlay().width / 2.0, world.overlay().height / 2.0, -5);
  dark.xscale = world.overlay().width / dark.width();
  dark.yscale = world.overlay().height / dark.height();
  world.spawn(form_.panel, at.x, at.y, -10);
  world.spawn(form_.retry, at.x, at.y + form_.retryY, -12);
  world.spawn(form_.reward, at.x, at.y + kRewardY, -12);
  // The right pile keeps its direction and the left one is mirrored, each 80 from the panel's
  // middle.
  for (const double side : {1, -1})
    world.spawn(form_.pile, at.x + kPileOffset * side, at.y + form_.pileY, -14).xscale = side;
  for (const double side : {-1, 1}) {
    Instance& shine = world.spawnAs<SlidingPiece>(form_.shine, at.x + kPileOffset * side, at.y + form_.shineY,
                                                  -13, form_.shineFrom);
    shine.animationSpeed = form_.shineSpeed;
  }
}

void addRunEnding(Content& content, const EndingForm& form) {
  if (!form.mapPrefix.empty()) addProgressMap(content, form.mapPrefix, form.mapPicture);
  addOverlayKinds(content, {{form.dark, "spr_run_dark"},
                            {form.panel, "spr_run_coinPanel"},
                            {form.pile, "spr_run_hoard"},
                            {form.shine, "spr_run_shine"}});
  content.addOverlayKind(form.reward, "spr_run_reward", behaviour<RewardButton>(form.rewardForm));
  content.addOverlayKind(form.retry, "spr_run_retry",
                         behaviour<TapButton>(TapForm{.click = form.retryClick}, kDropIn,
                                              [](TapButton& button) { button.world().restartRoom(); }));
}

}  // namespace zorvi
