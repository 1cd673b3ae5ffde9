#pragma once

#include <pango/pangocairo.h>

#include <string_view>

#include "platform/canvas/renderer.h"
#include "platform/desktop/owned.h"

namespace zorvi {

// Turns lines of plain text into pictures, in any script that the game's fonts cover.
class TextShaper {
 public:
  TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;
  ~TextShaper();

  // Any bytes will do: what is not text shows as a space or a mark, and an endless line is cut short.
  TextImage rasterise(std::string_view text, int pixelSize);
  // Whether one of the fonts has a glyph for every letter of a line.
  bool covers(std::string_view text);

 private:
  Owned<PangoLayout, g_object_unref> layOut(std::string_view text, int pixelSize);

  Owned<PangoFontMap, g_object_unref> fonts_;
  Owned<PangoContext, g_object_unref> context_;
};

}  // namespace zorvi
