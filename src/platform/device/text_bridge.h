#pragma once

#include <string>
#include <vector>

#include "platform/math/colour.h"

namespace zorvi {

class Canvas;

// One text for the bridge, in overlay coordinates. Size 25 is the font's own; alpha runs to 255.
struct BridgeText {
  std::string text;
  double x = 0, y = 0, size = 0;
  std::string across, down;  // "centro" centres the text on its point
  Colour colour = kBlack;
  double alpha = 0;
  double maxWidth = 0;  // a wider text shrinks to fit; 0 for no limit
};

// Stands in for a phone's native text layer, which lies over the game's whole picture.
class TextBridge {
 public:
  void IniciarTexto() { ready_ = true; }
  // Hands over one of the frame's `count` texts; an entry with count 0 says that there are none.
  void MostrarTexto(const BridgeText& text, int count);
  // Puts the texts handed over in place of the last frame's.
  void DibujarTexto();

  const std::vector<BridgeText>& shown() const { return shown_; }
  void draw(const Canvas& canvas) const;

 private:
  bool ready_ = false;
  std::vector<BridgeText> handed_, shown_;
};

}  // namespace zorvi
