/*
 * Runs one archery stage from loading to payout. While the outcome is open, each update follows
 * the drag, poses the bow or shoots, then checks for the end; targets report their hits through
 * score, which builds the sum behind stars and coins. Once the outcome is set, updates stop, but
 * drawing goes on and moves the loss animation.
 */
#include "games/archery/control.h"

#include "core/cover.h"
#include "core/navigation.h"
#include "games/archery/archer.h"
#include "games/archery/form.h"
#include "games/archery/gold_text.h"
#include "games/archery/scene.h"
#include "games/archery/stage_load.h"
#include "games/archery/stage_objects.h"
#include "games/levels/stages.h"

namespace zorvi::archery {
namespace {

constexpr int kFramesToEnd = 120;
constexpr double kTwoStarPoints = 0.66;
constexpr Vec2 kCounterAtLoss{427, 130};
// For one, two, three and more centre hits in a row.
constexpr std::array<const char*, 4> kCentreSounds{"sound_j1_incredible", "sound_j1_amaizing",
                                                   "sound_j1_unstoppable", "sound_j1_legendary"};

// A farthest x of 1000 gives 5 * 200 / 800 = 1.25, so tier 1. Anything below 800 is tier 0, and
// from 1440 on it is tier 4.
int bowTierFor(double farthest) {
  return std::clamp(int(std::floor(5 * (farthest - 800) / 800)), 0, int(kBowTiers.size()) - 1);
}

}  // namespace

void obj1_Control::create() {
  scrRotarVentana(game(), Orientation::horizontal);
  if (leaveIfPastLastStage(game(), levelForm())) return;
  etapaJ1_ = etapa(game(), levelForm().stages.value());
  // The stage must be loaded before its width is measured and its targets counted. The count is
  // kept because score divides by the number at the start, not by those still standing.
  etapasj1(world(), etapaJ1_);
  const double farthest = farthestX(world());
  setUpScene(world(), farthest);
  j1Arco = bowTierFor(farthest);
  targets_ = all<obj1_PadreObjetivos>().count();
}

void obj1_Control::update() {
  if (outcome != Outcome::open) return;
  aimAndShoot();
  countToEnd();
}

void obj1_Control::aimAndShoot() {
  obj1_arco& bow = *first<obj1_arco>();
  const bool letGo = pull_.follow(input(), audio());
  if (pull_.aiming()) {
    bow.bend(pull_.length(), pull_.direction());
    conteoC_ = (conteoC_ + 1) % kBowTiers.at(j1Arco).vl;
  }
  if (letGo && flechas > 0) {
    bow.shoot(nextFlight());
    --flechas;
  }
  // Also runs in the frame of a shot once the pull is over, which starts the wait for the next
  // arrow.
  if (!pull_.underWay()) bow.rest();
}

Flight obj1_Control::nextFlight() const {
  return {Flight::acrossFor(pull_.length()), kBowTiers.at(j1Arco).vl, first<obj1_arco>()->recto};
}

void obj1_Control::countToEnd() {
  const bool cleared = all<obj1_PadreObjetivos>().empty();
  // The wait starts when the last arrow leaves the bow, not when it lands. If that arrow clears
  // the stage within the 120 frames, the count runs on and the stage is won, as the result is read
  // at the end.
  conteoGanar_ = cleared || flechas <= 0 ? conteoGanar_ + 1 : 0;
  if (conteoGanar_ < kFramesToEnd) return;
  outcome = cleared ? Outcome::won : Outcome::lost;
  // No update follows the pull from here on, so an unfinished drag would stay as it is.
  pull_.cancel();
  if (cleared) {
    showWin(game(), levelForm(), stars(), depth);
    gamePayout(game(), coins(), levelForm().rewardForm.burstAt);
  } else {
    showLossButtons(game(), levelForm(), depth);
  }
}

void obj1_Control::score(Ring ring) {
  if (ring == Ring::centre) {
    audio().play(kCentreSounds.at(std::min(sonidosJ1_++, int(kCentreSounds.size()) - 1)));
  } else {
    audio().play(ring == Ring::middle ? "sound_j1_verygood" : "sound_j1_good");
    sonidosJ1_ = 0;
  }
  const int thirds = ring == Ring::centre ? 3 : ring == Ring::middle ? 2 : 1;
  // Each target is worth an equal share of 1. With two targets, a centre and a middle hit make 0.5
  // + 0.333 = 0.833, which earns two stars.
  puntos_ += thirds / 3.0 / targets_;
}

int obj1_Control::stars() const { return atLeast(puntos_, 1) ? 3 : above(puntos_, kTwoStarPoints) ? 2 : 1; }

void obj1_Control::endFrame() {
  if (!input().key(letterKey('G')).pressed) return;
  game().device().clipboard = exportStage(world());
  game().debug(game().device().clipboard);
}

// The aim preview: a dot for each coming frame of the flight, all crawling forward.
void obj1_Control::draw(Canvas& canvas) {
  if (!pull_.aiming()) return;
  const obj1_arco& bow = *first<obj1_arco>();
  const Flight flight = nextFlight();
  Vec2 point = Flight::muzzle(bow.position(), bow.angle);
  for (int dot = 0; dot < kBowTiers.at(j1Arco).vision; ++dot) {
    // Dot n is bent by n times the 2 degrees that an arrow turns in a whole frame, and lies one
    // frame's travel past the dot before.
    const Vec2 step = flight.step(bow.angle - (flight.recto ? 0 : kArrowTurn * dot));
    point = point + step * flight.vl;
    // The crawl goes from 0 to vl - 1 steps and then restarts, about where the next dot stood, so
    // the row seems to flow without a jump.
    const Vec2 shown = point + step * conteoC_;
    canvas.draw("spr_j1_punto", {.x = shown.x, .y = shown.y, .alpha = 0.4});
  }
}

void obj1_Control::drawOverlay(Canvas& canvas) {
  pull_.drawGuide(canvas);
  drawArrowsLeft(canvas);
  // The opening cover clears in 50 draws.
  alphaStart_ = std::max(0.0, alphaStart_ - 0.02);
  drawCover(canvas, kLandscape, alphaStart_);
}

// After a loss the counter glides to the top of the darkening screen, and levels out.
void obj1_Control::drawArrowsLeft(const Canvas& canvas) {
  if (outcome == Outcome::lost) {
    dusk_.step();
    dusk_.draw(canvas, world().overlay());
    anguloText_ = std::max(0.0, anguloText_ - 0.25);
    // Covers a twentieth of the remaining way at each draw: the top goes from 420 to 405.5 first,
    // then by ever less. The tilt of 20 degrees is gone after 80 draws.
    counterAt_ = counterAt_ + (kCounterAtLoss - counterAt_) / 20;
  }
  const auto [left, top] = counterAt_;
  canvas.draw("spr_j1_placa", {.x = left, .y = top, .angle = anguloText_});
  drawGoldText(canvas, std::to_string(flechas) + "/3",
               {.x = left, .y = top, .font = Font::font1, .scale = 0.7, .angle = anguloText_}, {3, 3});
  canvas.draw("spr_j1_flechita", {.x = left + 15, .y = top + 25, .scale = 0.9, .angle = anguloText_});
}

}  // namespace zorvi::archery
