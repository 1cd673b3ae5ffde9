/*
 * Lays out and draws the game's texts. Language texts go through scrTexto, which either queues
 * them in obj_Inicial or draws them, depending on the device; amounts go straight to the canvas
 * through dibujar_letras. HintText splits its text once, at creation, and sends the lines through
 * scrTexto at each draw.
 */
#include "core/text.h"

#include <algorithm>

#include "core/inicial.h"
#include "platform/math/utf8.h"

namespace zorvi {
namespace {

constexpr double kTextShadowDrop = 2, kAmountShadowDrop = 3;
// A line of `font0`, from the top of its tall letters to their feet.
constexpr double kLineHeight = 20;

}  // namespace

void drawWithShadow(const Canvas& canvas, std::string_view text, const TextLook& look, Colour colour,
                    Vec2 offset) {
  TextLook shadow = look;
  shadow.x += offset.x;
  shadow.y += offset.y;
  shadow.colour = colour;
  // Without this the copy would keep the text's own lower colour instead of being a single flat
  // colour.
  shadow.lowerColour.reset();
  canvas.text(text, shadow);
  canvas.text(text, look);
}

void scrTexto(Game& game, const Canvas& canvas, std::string_view text, const TextStyle& style) {
  // The queued entry keeps the raw size and an alpha out of 255; the conversions below serve the
  // canvas alone.
  if (game.device().kind == DeviceKind::phone) {
    inicial(game).arrTextos.push_back({std::string(text), style.x, style.y, style.size, "centro", "centro",
                                       style.colour, style.alpha, style.maxWidth});
    return;
  }
  // Size 25 gives scale 1 and a top edge 10 px above the point; size 13 gives 0.52 and 5.2 px.
  const double scale = style.size / kTextSize;
  const TextLook look{.x = style.x,
                      .y = style.y - scale * kLineHeight / 2,
                      .scale = scale,
                      .colour = style.colour,
                      .alpha = style.alpha / 255,
                      .maxWidth = style.maxWidth};
  drawWithShadow(canvas, text, look, kBlack, {0, kTextShadowDrop});
}

LineList scrLimpiarTextoySaltos(std::string_view text) {
  LineList lines;
  // `<=` lets an empty text yield one empty line, and "a\n" yield "a" and an empty line. At the
  // last line `find` returns npos, which `min` turns into the text's end.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string& line = lines.arrSaltos.emplace_back(text.substr(start, end - start));
    lines.miTamanhoMaxPalabra = std::max(lines.miTamanhoMaxPalabra, characterCount(line));
    start = end + 1;
  }
  return lines;
}

void MostrarTextosySaltos(Game& game, const Canvas& canvas, const LineList& lines, Vec2 at) {
  for (const std::string& line : lines.arrSaltos) {
    scrTexto(game, canvas, line, {.x = at.x, .y = at.y, .colour = kLightYellow});
    at.y += kLineSpacing;
  }
}

void dibujar_letras(const Canvas& canvas, std::string_view text, const TextLook& look, Colour shadow) {
  drawWithShadow(canvas, text, look, shadow, {0, kAmountShadowDrop});
}

void drawPrice(const Canvas& canvas, int amount, Vec2 at, double scale) {
  dibujar_letras(canvas, "$" + std::to_string(amount),
                 {.x = at.x, .y = at.y, .scale = scale, .colour = kLightYellow});
}

void HintText::create() {
  // The position is handed to scrTexto as overlay coordinates.
  space = Space::overlay;
  lines_ = scrLimpiarTextoySaltos(inicial(*this).arrLenguaje[row_]);
  game().debug("longest line: " + std::to_string(lines_.miTamanhoMaxPalabra));
}

void HintText::drawOverlay(Canvas& canvas) {
  if (std::ranges::any_of(hiddenBy_, [&](const std::string& kind) { return all(kind).any(); })) return;
  MostrarTextosySaltos(game(), canvas, lines_, position());
}

}  // namespace zorvi
