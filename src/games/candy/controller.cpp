/*
 * Runs one stage of the candy game, from building the board to a win or a loss. Each update moves
 * the board, and only once it has been still for a few frames does it look for groups, judge the
 * stage and accept a tap. Hits on candies and jelly are gathered at the end of the update and
 * count when the board is next judged. A win stops the updates altogether, while after a loss the
 * board goes on moving under the end screen without further judging or taps.
 */
#include "games/candy/controller.h"

#include <functional>
#include <string>

#include "core/cover.h"
#include "games/candy/form.h"
#include "games/candy/powers.h"
#include "games/candy/scenery.h"
#include "games/candy/turn.h"
#include "games/levels/level_end.h"
#include "games/levels/stages.h"

namespace zorvi::candy {
namespace {

constexpr int kSettleFrames = 5;
constexpr int kSpareMovesForThreeStars = 10, kSpareMovesForTwoStars = 3;  // more than these

constexpr Vec2 kScoreSpot{50, 814}, kBlocksSpot{350, 814}, kJellySpot{350, 780};
constexpr Vec2 kMovesSpot{50, 780}, kLostMovesSpot{100, 427};

// Writes "count/total" to the right of a point.
void drawTally(const Canvas& canvas, Vec2 at, int count, int total, Colour colour = kWhite) {
  canvas.text(std::to_string(count) + "/" + std::to_string(total),
              {.x = at.x, .y = at.y, .colour = colour, .across = Align::start});
}

void drawGoal(const Canvas& canvas, std::string_view icon, Vec2 at, int count, int total) {
  // A stage without this goal shows neither icon nor tally.
  if (total == 0) return;
  canvas.draw(icon, {.x = at.x, .y = at.y, .scale = 0.5});
  drawTally(canvas, at + Vec2{15, 0}, count, total);
}

}  // namespace

void obj6_control_dulces::create() {
  // Past the last stage there is no row to load, so nothing below may run.
  if (leaveIfPastLastStage(game(), levelForm())) return destroy();
  stage_ = &stageRow(etapa(game(), *levelForm().stages));
  board_.create_j6(stage_->crearCuadrados);
  board_.layJelly(stage_->GelatinaY, stage_->GelatinaX);
  // Counted after the jelly is laid and kept as the total, against which the display sets what is
  // left.
  cantGelatinas_ = all(kJelly).count();
  movesCounter_ = kMovesSpot;
}

void obj6_control_dulces::update() {
  if (outcome_ == Outcome::won) return;
  answerDeveloperKeys();
  advanceBoard();
  if (settled_) {
    const std::vector<Group> groups = board_.findGroups();
    showHints(groups);
    if (!over()) judge(groups);
    // Asked again, because judge may just have ended the stage, and a tap in the same frame must
    // not play.
    if (!over()) takeTap(groups);
  }
  cajasQuebradas += hitCandies(*this);
  clearJelly(*this);
}

void obj6_control_dulces::answerDeveloperKeys() {
  if (input().key(letterKey('R')).pressed) world().restartRoom();
  if (input().key(letterKey('G')).pressed) game().device().clipboard = board_.describe();
}

// While a power is at work no candy is made and none moves, but resting ones still claim cells.
void obj6_control_dulces::advanceBoard() {
  const bool frozen = all<obj6_Poderes>().any();
  if (!frozen) board_.makeCandies();
  board_.claimCells();
  // The || skips moveCandies while frozen, and that frame counts as movement, so the wait starts
  // afresh after a power.
  if (frozen || board_.moveCandies()) conteoMoviendose_ = 0;
  // The count stops at 5 and stays there, so the board is settled from the fifth still frame until
  // something moves.
  settled_ = conteoMoviendose_ == kSettleFrames;
  if (!settled_) ++conteoMoviendose_;
}

void obj6_control_dulces::judge(const std::vector<Group>& groups) {
  // Goals are judged before moves, so meeting them with the last move wins.
  if (goalsMet()) return win();
  // A lone special can still be tapped, so the stage is stuck only when there are no groups and no
  // specials.
  const bool stuck = groups.empty() && !all<obj6_dulce>().find(std::mem_fn(&obj6_dulce::isSpecial));
  if (stuck || cantMovimientos >= stage_->Movimientos) lose();
}

bool obj6_control_dulces::goalsMet() const {
  return Puntos >= stage_->maxPuntos && cajasQuebradas >= stage_->crearCajas && all(kJelly).empty();
}

void obj6_control_dulces::win() {
  outcome_ = Outcome::won;
  const int spare = stage_->Movimientos - cantMovimientos;
  // With 30 moves, using 19 leaves 11 and gives three stars, using 20 leaves 10 and gives two, and
  // using 27 leaves 3 and gives one.
  const int stars = spare > kSpareMovesForThreeStars ? 3 : spare > kSpareMovesForTwoStars ? 2 : 1;
  showWin(game(), levelForm(), stars, depth);
}

void obj6_control_dulces::lose() {
  outcome_ = Outcome::lost;
  showLossButtons(game(), levelForm(), 0);
}

void obj6_control_dulces::takeTap(const std::vector<Group>& groups) {
  if (!input().touch().pressed) return;
  obj6_dulce* tapped = all<obj6_dulce>().hit(input().touch().room);
  // Only a tap that playTap accepts costs a move.
  if (tapped && playTap(*this, *tapped, groups)) ++cantMovimientos;
}

void obj6_control_dulces::draw(Canvas& canvas) {
  drawSmoke(world(), canvas);
  drawGoals(canvas);
  const bool lost = outcome_ == Outcome::lost;
  // After a loss the cover takes 100 frames to go from clear to half dark.
  colorAlpha_ = lost ? std::min(colorAlpha_ + 0.005, 0.5) : std::max(colorAlpha_ - 0.01, 0.0);
  // Covers a twentieth of the remaining way each frame, so the counter starts fast and slows as it
  // nears its spot.
  movesCounter_ = movesCounter_ + ((lost ? kLostMovesSpot : kMovesSpot) - movesCounter_) / 20;
  if (!lost) drawCoverAndMoves(canvas);
}

// A lost stage's cover and counter go over the candies, which would hide the counter on tall boards.
void obj6_control_dulces::drawOverlay(Canvas& canvas) {
  if (outcome_ == Outcome::lost) drawCoverAndMoves(canvas);
}

void obj6_control_dulces::drawGoals(const Canvas& canvas) const {
  drawTally(canvas, kScoreSpot, Puntos, stage_->maxPuntos, Colour::hsv(31, 147.9, 255));
  drawGoal(canvas, "spr_j6_bloque", kBlocksSpot, cajasQuebradas, stage_->crearCajas);
  drawGoal(canvas, "sprite414", kJellySpot, all(kJelly).count(), cantGelatinas_);
}

void obj6_control_dulces::drawCoverAndMoves(const Canvas& canvas) const {
  drawCover(canvas, kPortrait, colorAlpha_);
  const auto [atX, atY] = movesCounter_;
  if (outcome_ == Outcome::lost) {
    // Six times the cover's alpha makes the plate solid after 34 frames, long before the cover is
    // done.
    canvas.draw("spr_j6_placa", {.x = atX, .y = atY, .alpha = std::min(colorAlpha_ * 6, 1.0)});
  }
  canvas.draw("spr_j6_movimientos", {.x = atX - 30, .y = atY - 3, .scale = 0.65});
  drawTally(canvas, movesCounter_, cantMovimientos, stage_->Movimientos);
}

}  // namespace zorvi::candy
