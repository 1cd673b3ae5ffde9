/*
 * Keeps the best score in a save file and draws the screen that ends a game. LossScreen reads the
 * stored best once, when it is made, and then compares each frame's score with it. The file is
 * written only when the score passes what was last stored.
 */
#include "games/bubbles/loss_screen.h"

#include <limits>

#include "core/text.h"
#include "games/bubbles/form.h"

namespace zorvi::bubbles {
namespace {

constexpr std::string_view kFile = "savej7.dat", kSection = "Guardados", kKey = "save", kRecord = "record";
constexpr double kMiddle = 240, kCaptionY = 250, kScoreY = 300, kCaptionWidth = 290;

int readRecord(Storage& storage) {
  return storage.file(kFile).map(kSection, kKey).integer(kRecord, 0, 0, std::numeric_limits<int>::max());
}

void writeRecord(Storage& storage, int score) {
  SaveFile& file = storage.file(kFile);
  // The stored map is fetched, changed in one entry and set back, which keeps its other entries.
  DataMap dsSave = file.map(kSection, kKey);
  dsSave.set(kRecord, score);
  file.set(kSection, kKey, dsSave);
}

}  // namespace

void markRecordFile(Content& content) {
  content.addSaveMark({std::string(kFile), std::string(kSection), std::string(kKey), std::string(kRecord)});
}

void createRecord(Storage& storage) {
  if (!storage.file(kFile).exists()) writeRecord(storage, 0);
}

void drawScore(const Canvas& canvas, int score, TextLook look, Vec2 shadow) {
  look.colour = kLightYellow;
  drawWithShadow(canvas, std::to_string(score), look, kBlack, shadow);
}

// stored_ is initialised from scoreAnterior_, so scoreAnterior_ must stay declared before it.
LossScreen::LossScreen(Game& game, double depth)
    : game_(game), scoreAnterior_(readRecord(game.storage())), stored_(scoreAnterior_) {
  showEndButtons(game, levelForm(), depth);
}

void LossScreen::draw(const Canvas& canvas, int score) {
  // With a best of 500, a score that climbs from 480 to 520 is written once at 520, and later
  // frames at 520 write nothing.
  if (score > stored_) {
    writeRecord(game_.storage(), score);
    stored_ = score;
  }
  dusk_.step();
  dusk_.draw(canvas, game_.world().overlay());
  canvas.draw("spr_j7_rincon", {});
  canvas.draw("spr_j7_tablero", {.x = kMiddle, .y = kScoreY});

  const LanguageTable& rows = inicial(game_).arrLenguaje;
  // Compared with the best before this game, not with stored_, which has already caught up and
  // would hide the new record.
  const bool newBest = score > scoreAnterior_;
  scrTexto(game_, canvas,
           newBest ? rows[TextRow::newHighScore]
                   : rows[TextRow::highScore] + ": " + std::to_string(scoreAnterior_),
           {.x = kMiddle, .y = kCaptionY, .colour = kLightYellow, .maxWidth = kCaptionWidth});
  drawScore(canvas, score, {.x = kMiddle, .y = kScoreY}, {3, newBest ? 3.0 : 0.0});
}

}  // namespace zorvi::bubbles
