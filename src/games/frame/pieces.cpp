/*
 * Registers overlay kinds that have just a name and a picture, and draws a run's score plate as an
 * optional sign with two numbers placed from one anchor.
 */
#include "games/frame/pieces.h"

namespace zorvi {

void addOverlayKinds(Content& content, std::initializer_list<std::pair<std::string, std::string>> rows) {
  for (const auto& [name, picture] : rows) content.addOverlayKind(name, picture);
}

void ScorePlate::draw(const Canvas& canvas, int best, int score, double alpha) const {
  if (picture) canvas.draw(picture, {.x = at.x, .y = at.y, .alpha = alpha});
  // Both numbers are offset from `at`, so moving the plate moves them together: at the default
  // (427, 30) the best goes to (437, 24) and the score to (427, 62).
  canvas.text(std::to_string(best), {.x = at.x + 10,
                                     .y = at.y - 6,
                                     .font = Font::font1,
                                     .scale = 0.3,
                                     .colour = bestColour,
                                     .alpha = alpha,
                                     .maxWidth = 44});
  canvas.text(std::to_string(score), {.x = at.x,
                                      .y = at.y + 32,
                                      .font = Font::font1,
                                      .scale = 0.8,
                                      .colour = colour,
                                      .alpha = alpha,
                                      .maxWidth = 84});
}

}  // namespace zorvi
