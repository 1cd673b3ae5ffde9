/*
 * Runs a round of the bubble shooter. Each update reads the finger, looks for marked balls and a
 * lost board, settles the score, drops unsupported balls and plays waiting sounds, in that order.
 * Balls report through the public counters, which the controller turns into points and noise. The
 * launcher and the queue balls must exist before create() runs. New rows come from addRowsIfDue(),
 * which the update does not call.
 */
#include "games/bubbles/control.h"

#include "games/bubbles/launcher.h"

namespace zorvi::bubbles {
namespace {

constexpr double kAimLine = 720;  // only a finger above this line aims
constexpr int kFramesToAim = 5, kFramesPerPopSound = 2;
constexpr int kFirstRows = 5, kRowsWhenDue = 3, kRowsWhenEmpty = 6, kFewestBalls = 2;
constexpr int kLongRow = 10, kAnchors = 14;
constexpr double kFirstCell = 33, kFirstAnchor = -82;
constexpr Vec2 kScoreAt{40, 825};

struct Difficulty {
  int fromScore, maxClicks, colours;
};
// Must rise by `fromScore` and start at 0, since setDifficulty() stops at the first step out of
// reach. A score of 1200 gets as far as the 1000 step: 7 shots and 5 colours.
constexpr std::array<Difficulty, 7> kDifficulties{
    {{0, 10, 3}, {500, 7, 4}, {1000, 7, 5}, {1500, 7, 6}, {2000, 7, 7}, {2500, 6, 7}, {3000, 5, 7}}};

}  // namespace

void obj7_control::create() {
  createRecord(storage());
  // Comes before the queue and the rows, which pick from the number of colours set here.
  setDifficulty();
  obj7_flecha& launcher = *first<obj7_flecha>();
  ++launcher.depth;
  for (QueueBall& ball : all<QueueBall>()) {
    ball.setColour(random().integer(0, launcher.cantBolasEtapas - 1));
  }
  random().reseed();
  for (int i = 0; i < kAnchors; ++i) {
    spawn("obj7_bolaInv", kFirstAnchor + kCellWidth * i, kTopRow - kRowHeight, depth).alpha = 0;
  }
  // Rows 1 and 3 are short and the top row is long, which agrees with the initial
  // `topRowIsShort_`.
  for (int row = 0; row < kFirstRows; ++row) addRow(kTopRow + kRowHeight * row, row % 2 == 1);
}

void obj7_control::update() {
  readAim();
  game().debug(apretando ? "1" : "0");
  bool popping = false;
  for (const obj7_bola& ball : all<obj7_bola>()) {
    popping = popping || ball.destruir;
    Perder = Perder || ball.y >= kLosingRow;
  }
  // The count is settled only when no ball is marked, so a whole chain is scored at once, and
  // large ones pay far more: 5 balls give 75 points, 10 give 300. Balls dropped further down wait
  // for a later frame's settling.
  if (!popping) {
    Puntos += 3 * cantBonus * cantBonus;
    cantBonus = 0;
  }
  // The count of held frames runs on, so a finger kept down aims again as soon as the board is
  // still.
  if (popping || Perder || all<obj7_bolaLanzada>().any()) apretando = false;
  dropUnsupported();
  playPopSounds();
}

void obj7_control::readAim() {
  const Touch& touch = input().touch();
  // Lifting the finger or crossing the line starts the count again; aiming begins on the fifth
  // frame in a row.
  conteoApretando_ = touch.held && touch.room.y < kAimLine ? conteoApretando_ + 1 : 0;
  apretando = conteoApretando_ >= kFramesToAim;
  if (apretando) dir = direction(first<obj7_flecha>()->position(), touch.room);
}

// Support is judged on the board as it was, so a loose cluster drops one row a frame.
void obj7_control::dropUnsupported() {
  const Grid before(world());
  for (obj7_bola& ball : all<obj7_bola>()) {
    if (before.supports(ball.position())) continue;
    ball.drop();
    ++cantBonus;
  }
}

void obj7_control::playPopSounds() {
  // The counter moves only while sounds wait, so three of them take six frames.
  if (sonarRomper == 0 || ++conteoSonar_ < kFramesPerPopSound) return;
  audio().stop("sound_j7_romperBola");
  audio().play("sound_j7_romperBola");
  conteoSonar_ = 0;
  --sonarRomper;
}

void obj7_control::addRowsIfDue() {
  const bool emptied = all<obj7_bola>().count() < kFewestBalls;
  if ((conteoClicks < maxClicks && !emptied) || Perder || all<obj7_bolaLanzada>().any()) return;
  setDifficulty();
  for (int repetir = emptied ? kRowsWhenEmpty : kRowsWhenDue; repetir > 0; --repetir) {
    // Long and short rows must alternate, so each new row flips the flag, and the anchors shift
    // half a cell to stay staggered against it. Rows added earlier in this loop move down with the
    // rest.
    topRowIsShort_ = !topRowIsShort_;
    for (obj7_bola& ball : all<obj7_bola>()) ball.y += kRowHeight;
    for (Instance& anchor : all("obj7_bolaInv")) anchor.x += (topRowIsShort_ ? 1 : -1) * kCellWidth / 2;
    addRow(kTopRow, topRowIsShort_);
  }
  conteoClicks = 0;
}

void obj7_control::setDifficulty() {
  for (const Difficulty& step : kDifficulties) {
    if (Puntos < step.fromScore) break;
    maxClicks = step.maxClicks;
    first<obj7_flecha>()->cantBolasEtapas = step.colours;
  }
}

// A long row has 10 balls; a short one has 9 and starts half a cell further in.
void obj7_control::addRow(double rowY, bool isShort) {
  const int colours = first<obj7_flecha>()->cantBolasEtapas;
  const double start = kFirstCell + (isShort ? kCellWidth / 2 : 0);
  for (int i = 0; i < kLongRow - (isShort ? 1 : 0); ++i) {
    spawn<obj7_bola>(start + kCellWidth * i, rowY, depth, random().integer(0, colours - 1));
  }
}

void obj7_control::draw(Canvas& canvas) {
  drawBalls(canvas);
  if (!Perder) {
    canvas.draw("spr_j7_placa", {.x = kScoreAt.x, .y = kScoreAt.y});
    return drawScore(canvas, Puntos, {.x = kScoreAt.x, .y = kScoreAt.y, .across = Align::start}, {3, 0});
  }
  if (!lossScreen_) lossScreen_.emplace(game(), depth);
  lossScreen_->draw(canvas, Puntos);
}

void obj7_control::drawBalls(const Canvas& canvas) const {
  for (obj7_bola& ball : all<obj7_bola>()) ball.drawInGrid(canvas);
  for (const QueueBall& ball : all<QueueBall>()) {
    ball.drawBody(canvas, kLooseShadow);
    ball.drawHighlight(canvas);
  }
  for (const obj7_caer& ball : all<obj7_caer>()) ball.drawBody(canvas, kLooseShadow);
  // A second pass, so that no neighbour's body or falling ball covers a highlight or a coin.
  for (const obj7_bola& ball : all<obj7_bola>()) {
    ball.drawHighlight(canvas);
    ball.drawCoin(canvas);
  }
}

}  // namespace zorvi::bubbles
