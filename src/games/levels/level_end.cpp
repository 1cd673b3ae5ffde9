/*
 * Stages what follows a won or lost level. A win records the stars and spawns a banner, which
 * sounds its stars, throws sparks and, at its 180th update, brings up the end buttons and the
 * reward. A loss spawns a plaque with restart and home buttons at once, and no reward.
 * addLevelEnd() has to run first, since the spawns use the kinds it adds.
 */
#include "games/levels/level_end.h"

#include "core/coins.h"
#include "core/slide_in.h"
#include "games/levels/stages.h"

namespace zorvi {
namespace {

constexpr int kFramesToButtons = 180, kFramesPerStar = 20, kFramesHeldBack = 10;

// The rings of the burst: how far out they start, and how their place and heading are turned.
struct Ring {
  double radius, turn, heading;
};
// Repeated on 18 spokes, these make 72 sparks. On spoke 40 the first ring places its spark 30 out
// at 50 degrees, heading at 40.
constexpr std::array<Ring, 4> kRings{{{30, 10, 0}, {60, 10, 10}, {80, 10, 10}, {80, 15, 15}}};

// A spark of the banner's burst: it fans out, curls upward and fades.
class obj_ganar_particula : public Instance {
 public:
  void update() override {
    moveBy(towards(angle, 1.5));
    // Turns one degree an update towards 90: 150 goes down, while 300 goes up through 0.
    // Whole-degree angles land exactly on 90 and stay there.
    if (angle != 90) angle = wrap(angle + (angle > 90 && angle <= 270 ? -1 : 1), 360);
    alpha -= 0.01;
    if (atMost(alpha, 0)) destroy();
  }
  void drawOverlay(Canvas& canvas) override { canvas.additive().draw(*this); }
};

// The shield that comes up after a win, and takes one to three stars.
class WinBanner : public Instance {
 public:
  WinBanner(const LevelForm& form, int stars) : form_(form), stars_(stars) {}

  void create() override {
    animationSpeed = 4;
    // One to three stars pick animation0 to animation2.
    skeleton().play("animation" + std::to_string(stars_ - 1));
  }
  void update() override {
    // The test for equality makes this happen once, though the count runs on.
    if (++conteo_ == kFramesToButtons) showEndButtons(game(), form_, depth - 1);
    // burst() sets the speed to 0, which both holds the shield within its last ten frames and
    // keeps the burst from repeating.
    if (animationSpeed > 0 && frame() >= frameCount() - kFramesHeldBack) burst();
    dusk_.step();
    // Star sounds come due at frames 20, 40 and 60, at most one an update.
    if (starsSounded_ < stars_ && frame() >= kFramesPerStar * (starsSounded_ + 1)) {
      ++starsSounded_;
      audio().play("sound_estrellas_escudo");
    }
  }
  void drawOverlay(Canvas& canvas) override {
    dusk_.draw(canvas, world().overlay());
    canvas.draw(*this);
    if (conteo_ < kFramesToButtons) drawCoins(game(), canvas);  // then the reward button does
  }

 private:
  void burst() {
    animationSpeed = 0;
    audio().play("sound_brillo_escudo");
    for (int spoke = 0; spoke < 360; spoke += 20) {
      for (const Ring& ring : kRings) {
        const Vec2 at = Vec2{x, y + 20} + towards(spoke + ring.turn, ring.radius);
        spawn<obj_ganar_particula>(at.x, at.y, depth).angle = spoke + ring.heading;
      }
    }
  }

  // Held by reference, so the form must outlive the banner.
  const LevelForm& form_;
  int stars_, starsSounded_ = 0, conteo_ = 0;
  Dusk dusk_;
};

// The plaque under a lost stage's buttons: it rises into place between them as the screen darkens.
class LossPlaque : public Instance {
 public:
  void create() override {
    slide_.start(*this, {.y = y + 60, .divisor = 20});
    alpha = 0;
  }
  void update() override {
    slide_.step(*this);
    alpha = std::min(1.0, alpha + 0.05);
  }

 private:
  SlideIn slide_;
};

constexpr const char* kLossPlaque = "obj_level_lost";

}  // namespace

void showWin(Game& game, const LevelForm& form, int stars, double depth) {
  const StagesForm& stages = form.stages.value();
  // Recorded under the current stage, before the next button can raise etapa.
  StageStars(game, stages).record(etapa(game, stages), stars);
  const BannerForm& banner = form.banner.value();
  game.world().spawnAs<WinBanner>(banner.kind, banner.at.x, banner.at.y, depth, form, stars);
}

void showLossButtons(Game& game, const LevelForm& form, double depth) {
  const Vec2 between = (form.lossRestartAt + form.lossHomeAt) / 2;
  game.world().spawn(kLossPlaque, between.x, between.y, depth);
  game.world().spawn(form.restart.kind, form.lossRestartAt.x, form.lossRestartAt.y, depth);
  game.world().spawn(form.home.kind, form.lossHomeAt.x, form.lossHomeAt.y, depth);
}

void showEndButtons(Game& game, const LevelForm& form, double depth) {
  for (const ButtonForm* button : {&form.next, &form.restart, &form.home}) {
    // An empty kind leaves that button out, so a form need not fill in all three.
    if (!button->kind.empty()) game.world().spawn(button->kind, button->at.x, button->at.y, depth);
  }
  game.world().spawn(form.reward, form.rewardAt.x, form.rewardAt.y, depth - 1);
}

void addLevelEnd(Content& content, const LevelForm& form) {
  content.addOverlayKind(form.reward, "spr_level_reward", behaviour<RewardButton>(form.rewardForm));
  content.addOverlayKind(kLossPlaque, "spr_level_lost", behaviour<LossPlaque>());
  if (!form.banner) return;
  content.addOverlayKind(form.banner->kind, "spr_level_banner");
  content.addOverlayKind("obj_ganar_particula", "spr_level_spark", behaviour<obj_ganar_particula>());
}

}  // namespace zorvi
