/*
 * Keeps two lists of texts: MostrarTexto fills one, and DibujarTexto makes it the list that draw
 * paints. Nothing handed over appears before the next DibujarTexto.
 */
#include "platform/device/text_bridge.h"

#include <utility>

#include "platform/canvas/canvas.h"

namespace zorvi {
namespace {

constexpr double kOwnSize = 25;
// Centres the small letters, which lie this part of the size below the middle of their line.
constexpr double kLift = 0.12;

Align alignment(const std::string& word) { return word == "centro" ? Align::centre : Align::start; }

}  // namespace

void TextBridge::MostrarTexto(const BridgeText& text, int count) {
  if (ready_ && count > 0) handed_.push_back(text);
}

// Leaves handed_ empty, so a call with nothing new handed over clears the picture.
void TextBridge::DibujarTexto() { shown_ = std::exchange(handed_, {}); }

void TextBridge::draw(const Canvas& canvas) const {
  for (const BridgeText& text : shown_) {
    // Size 50 lifts the text by 6 and draws it at scale 2; the black shadow goes first, 2 lower.
    const double y = text.y - text.size * kLift;
    TextLook look{.x = text.x,
                  .y = y + 2,
                  .scale = text.size / kOwnSize,
                  .colour = kBlack,
                  .alpha = text.alpha / 255,
                  .across = alignment(text.across),
                  .down = alignment(text.down),
                  .maxWidth = text.maxWidth};
    canvas.text(text.text, look);
    look.y = y;
    look.colour = text.colour;
    canvas.text(text.text, look);
  }
}

}  // namespace zorvi
