#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "platform/game.h"

namespace zorvi {

// The colour of hints, messages and prices.
inline constexpr Colour kLightYellow{255, 255, 150};
// The size at which a text has its font's own height.
inline constexpr double kTextSize = 25;
inline constexpr double kLineSpacing = 30;

// Where and how a language text is shown, in overlay coordinates.
struct TextStyle {
  double x = 0, y = 0;
  double size = kTextSize;
  Colour colour = kWhite;
  double alpha = 255;
  double maxWidth = 0;  // a wider text shrinks to fit; 0 for no limit
};

// Shows a language text. A phone queues it for the text bridge, which centres it on its point; a desktop
// draws it at once, standing on its point, over a black copy.
void scrTexto(Game& game, const Canvas& canvas, std::string_view text, const TextStyle& style);

// A text split at its line breaks. Nothing is trimmed.
struct LineList {
  std::vector<std::string> arrSaltos;
  int miTamanhoMaxPalabra = 0;  // the characters of the longest line

  int misSaltosDeLinea() const { return int(arrSaltos.size()) - 1; }
};
LineList scrLimpiarTextoySaltos(std::string_view text);
// Shows the lines in light yellow, one below another from `at`.
void MostrarTextosySaltos(Game& game, const Canvas& canvas, const LineList& lines, Vec2 at);

// Draws a text over a copy of itself in another colour.
void drawWithShadow(const Canvas& canvas, std::string_view text, const TextLook& look, Colour colour,
                    Vec2 offset);
// Draws an amount in the game's own font on every device, over a shadow 3 px lower.
void dibujar_letras(const Canvas& canvas, std::string_view text, const TextLook& look,
                    Colour shadow = kBlack);
// "$" and an amount, centred on a point, as counters and price tags show it.
void drawPrice(const Canvas& canvas, int amount, Vec2 at, double scale = 0.8);

// A game menu's instructions, in the language that was active when it was made. It hides while an instance of
// any of the kinds `hiddenBy` exists: `behaviour<HintText>(TextRow::forestHint, HintText::Kinds{"a", "b"})`.
class HintText : public Instance {
 public:
  using Kinds = std::vector<std::string>;

  explicit HintText(TextRow row, Kinds hiddenBy = {}) : row_(row), hiddenBy_(std::move(hiddenBy)) {}
  void create() override;
  void drawOverlay(Canvas& canvas) override;

 private:
  TextRow row_;
  Kinds hiddenBy_;
  LineList lines_;
};

}  // namespace zorvi
