/*
 * Renders a sheet, paints the trimmed first frame of its first picture back into its place within
 * the box, and saves that as a PNG.
 */
#include "art/picture_file.h"

#include <cmath>

#include "art/render.h"

namespace zorvi::bake {

void writePictureFile(const PictureFileOptions& options) {
  const Definitions shared = loadSharedDefinitions(options.assets / "art");
  const std::vector<Picture> pictures = renderPictures(Sheet(options.svg, shared));
  if (pictures.empty() || pictures[0].frames[0].area.empty())
    fail("{}: there is no picture to write", options.svg.string());
  const Area& box = pictures[0].box;
  const Frame& frame = pictures[0].frames[0];
  // Measured from the frame, since rounding to whole pixels can move it away from data-density.
  const double density = frame.image.width / frame.area.width;
  const auto pixels = [density](double units) { return static_cast<int>(std::lround(units * density)); };

  Image whole(pixels(box.width), pixels(box.height));
  const Context context = whole.context();
  // Puts back what trimming cut off: at 2 pixels a unit, a frame starting 3 units inside the box
  // is painted 6 pixels in.
  cairo_set_source_surface(context.get(), frame.image.surface().get(), pixels(frame.area.x - box.x),
                           pixels(frame.area.y - box.y));
  cairo_paint(context.get());
  if (cairo_surface_write_to_png(cairo_get_target(context.get()), options.png.c_str()) !=
      CAIRO_STATUS_SUCCESS)
    fail("{}: cannot be written", options.png.string());
}

}  // namespace zorvi::bake
