#include "platform/desktop/text_shaper.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/desktop/offscreen.h"

namespace zorvi {
namespace {

constexpr const char* kFamilies =
    "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,WenQuanYi Micro Hei";
constexpr std::size_t kMostBytes = 1024;
constexpr int kLargestSize = 400, kWidestLine = 3200, kTestSize = 25;  // pixels
constexpr int kLongestWait = 10000;                                    // milliseconds

// Valid UTF-8 on one line, of bounded length.
std::string harmless(std::string_view text) {
  std::string line(text.substr(0, kMostBytes));
  std::ranges::replace_if(
      line, [](char byte) { return g_ascii_iscntrl(byte); }, ' ');
  return Owned<char, g_free>(g_utf8_make_valid(line.c_str(), -1)).get();
}

// How far the main font reaches above and below the baseline, whatever script a line is in.
cairo_font_extents_t mainExtents(PangoContext* context, const PangoFontDescription* description) {
  const Owned<PangoFont, g_object_unref> font(pango_context_load_font(context, description));
  cairo_font_extents_t extents{};
  if (font)
    cairo_scaled_font_extents(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font.get())), &extents);
  return extents;
}

// Paints a line in white, with the start of its baseline at `origin`.
Image paint(PangoLayoutLine* line, Size size, Vec2 origin) {
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, size.width, size.height));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  cairo_rectangle(cairo.get(), 1, 1, size.width - 2, size.height - 2);
  cairo_clip(cairo.get());
  cairo_move_to(cairo.get(), origin.x, origin.y);
  pango_cairo_show_layout_line(cairo.get(), line);
  cairo_surface_flush(surface.get());

  Image image{size, std::vector<std::uint8_t>(std::size_t(size.width) * size.height * 4)};
  const std::uint8_t* coverage = cairo_image_surface_get_data(surface.get());
  std::uint8_t* pixel = image.pixels.data();
  for (int y = 0; y < size.height; ++y, coverage += cairo_image_surface_get_stride(surface.get())) {
    for (int x = 0; x < size.width; ++x, pixel += 4) std::memset(pixel, coverage[x], 4);
  }
  return image;
}

// Reads the machine's font set-up here and now. Left to itself, the font map does this on a thread of its
// own that nothing waits for, and a short program would end with that thread still at work.
PangoFontMap* readyFontMap() {
  FcInit();
  return pango_cairo_font_map_new();
}

}  // namespace

TextShaper::TextShaper() : fonts_(readyFontMap()), context_(pango_font_map_create_context(fonts_.get())) {
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_.get(), options.get());
  pango_context_set_round_glyph_positions(context_.get(), false);
  // The same picture whatever the machine's locale.
  pango_context_set_language(context_.get(), pango_language_from_string("en"));
}

TextShaper::~TextShaper() {
  // The font map's own threads hold it while they sort fonts, and whoever lets it go last frees it. Waits for
  // them, so that it is freed here and not on one of them while the program ends.
  context_.reset();
  for (int waited = 0; waited < kLongestWait && g_atomic_int_get(&G_OBJECT(fonts_.get())->ref_count) > 1;
       ++waited) {
    g_usleep(1000);
  }
}

Owned<PangoLayout, g_object_unref> TextShaper::layOut(std::string_view text, int pixelSize) {
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family_static(font.get(), kFamilies);
  pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(font.get(), pixelSize * PANGO_SCALE);

  Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context_.get()));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_single_paragraph_mode(layout.get(), true);
  pango_layout_set_width(layout.get(), kWidestLine * PANGO_SCALE);
  pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
  pango_layout_set_text(layout.get(), harmless(text).c_str(), -1);
  return layout;
}

bool TextShaper::covers(std::string_view text) {
  return pango_layout_get_unknown_glyphs_count(layOut(text, kTestSize).get()) == 0;
}

TextImage TextShaper::rasterise(std::string_view text, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kLargestSize);
  const Owned<PangoLayout, g_object_unref> layout = layOut(text, pixelSize);
  const PangoFontDescription* font = pango_layout_get_font_description(layout.get());
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), 0);
  PangoRectangle ink{}, logical{};
  pango_layout_line_get_pixel_extents(line, &ink, &logical);

  // Boxes count from the start of the baseline. Ink may leave the line's box, though not by more than a size.
  const cairo_font_extents_t extents = mainExtents(context_.get(), font);
  const Rect box{0, -std::round(extents.ascent), double(logical.width), std::round(extents.descent)};
  const Rect all = box.joined(Rect::sized(ink.x, ink.y, ink.width, ink.height));
  const Vec2 origin{1 - std::max(all.left, box.left - pixelSize), 1 - std::max(all.top, box.top - pixelSize)};
  const Size size{int(origin.x + std::min(all.right, box.right + pixelSize)) + 1,
                  int(origin.y + std::min(all.bottom, box.bottom + pixelSize)) + 1};
  return {paint(line, size, origin), Rect::sized(origin.x, origin.y + box.top, box.width(), box.height())};
}

bool fontsCover(std::string_view line) {
  static TextShaper fonts;
  return fonts.covers(line);
}

}  // namespace zorvi
