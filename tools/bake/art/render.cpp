/*
 * Renders pictures through librsvg, one job per frame, and cuts each frame down to its ink.
 * renderPictures lists the jobs and runs them in parallel; renderFrame isolates one frame as a
 * document and sends it to renderInBox if the picture has a box, or else to renderUnboxed, which
 * finds the size by trial. Both draw through paint, which sets the view through open. The boxes
 * come last, since a picture without one takes the joined ink of its frames.
 */
#include "art/render.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "art/frames.h"

#include "platform/assets/assets.h"

namespace zorvi::bake {
namespace {

// Pixels rendered around a picture, so that nothing is cut off; blurs need more.
constexpr int kMargin = 4;
constexpr int kFilterMargin = 48;
// The renderer's estimate of the ink overlooks clipping, so it may be far larger than the picture.
constexpr int kLargestEstimate = 4 * BakedImage::kLongestSide;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void failWith(GError* error) {
  // Copied first, since clearing the error frees its message.
  const std::string message = error != nullptr ? error->message : "cannot be rendered";
  g_clear_error(&error);
  fail("{}", message);
}

// Hands the document to the renderer, with `view` filling `viewport`.
Handle open(const pugi::xml_document& document, const Area& view, const RsvgRectangle& viewport) {
  // A handle into the document, so its attributes change although the document is const. Opening
  // the same document again replaces the view set before.
  const pugi::xml_node svg = document.child("svg");
  setAttribute(svg, "viewBox", fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height));
  setAttribute(svg, "width", fmt::format("{}", viewport.width));
  setAttribute(svg, "height", fmt::format("{}", viewport.height));
  // Otherwise a view of slightly different proportions would be scaled evenly and centred, and not
  // fill the viewport.
  setAttribute(svg, "preserveAspectRatio", "none");
  std::ostringstream out;
  document.save(out, "", pugi::format_raw);
  const std::string text = out.str();
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (handle == nullptr) failWith(error);
  return {handle, g_object_unref};
}

// View and viewport have the same size, so one pixel is one unit and the ink comes back in picture
// units.
Area estimateInk(const pugi::xml_document& document) {
  const RsvgRectangle viewport{0, 0, 16, 16};
  const Handle handle = open(document, {0, 0, viewport.width, viewport.height}, viewport);
  RsvgRectangle ink{}, logical{};
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, &logical, &error)) {
    failWith(error);
  }
  return {ink.x, ink.y, ink.width, ink.height};
}

Frame paint(const pugi::xml_document& document, const Area& view, int width, int height) {
  Frame frame{Image(width, height), view};
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const Handle handle = open(document, view, viewport);
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle.get(), frame.image.context().get(), &viewport, &error))
    failWith(error);
  return frame;
}

// Where some of a frame's pixels lie, in picture units.
Area areaOf(const Frame& frame, const PixelRect& rect) {
  // An area 10 units wide over 20 pixels has 0.5 units a pixel, so a rectangle at pixel 4 starts 2
  // units from the left.
  const double across = frame.area.width / frame.image.width;
  const double down = frame.area.height / frame.image.height;
  return {frame.area.x + rect.x * across, frame.area.y + rect.y * down, rect.width * across,
          rect.height * down};
}

// Cuts away the empty margins, but for one transparent pixel that keeps the edges smooth.
Frame trimmed(const Frame& frame) {
  const PixelRect ink = frame.image.ink();
  if (ink.width == 0) return {};
  // The spare pixel is left out where the ink touches the image's edge: ink 5 wide at x 0 of a
  // wider image is kept as 6 pixels from 0.
  const int left = std::max(ink.x - 1, 0);
  const int top = std::max(ink.y - 1, 0);
  const PixelRect kept{left, top, std::min(ink.x + ink.width + 1, frame.image.width) - left,
                       std::min(ink.y + ink.height + 1, frame.image.height) - top};
  return {frame.image.cropped(kept), areaOf(frame, kept)};
}

// Takes doubles, so that callers can refuse a huge size before casting it to int.
void checkSize(double width, double height, int limit) {
  if (width <= limit && height <= limit) return;
  fail("{:.0f} x {:.0f} pixels is too large (at most {} a side): lower data-density", width, height,
       BakedImage::kLongestSide);
}

// Whole pixels fill the box exactly, so that tiles meet.
Frame renderInBox(const pugi::xml_document& document, const Area& box, double density, int margin) {
  checkSize(std::round(box.width * density), std::round(box.height * density), BakedImage::kLongestSide);
  // A box thinner than half a pixel still gets one.
  const int width = std::max(1, static_cast<int>(std::lround(box.width * density)));
  const int height = std::max(1, static_cast<int>(std::lround(box.height * density)));
  // Uses the rounded size, so that the box's edges fall between pixels: 10.2 units at density 2
  // become 20 pixels of 0.51 units, and a margin of 4 pixels is 2.04 units.
  const double marginX = margin * box.width / width;
  const double marginY = margin * box.height / height;
  const Area view{box.x - marginX, box.y - marginY, box.width + 2 * marginX, box.height + 2 * marginY};
  const Frame wide = paint(document, view, width + 2 * margin, height + 2 * margin);
  // Ink in the margin is cut off before trimming, so nothing outside the box is kept.
  return trimmed({wide.image.cropped({margin, margin, width, height}), box});
}

// Widens the view until the ink stays clear of its edges.
Frame renderUnboxed(const pugi::xml_document& document, double density, int firstMargin) {
  const Area estimate = estimateInk(document);
  if (estimate.empty()) return {};
  // Ends when the ink is clear of the edges, when there is none, or when the tripled margin (4,
  // 12, 36) exceeds a size limit.
  for (int margin = firstMargin;; margin *= 3) {
    // Starting on a whole pixel counted from the origin keeps the frames of a picture on one pixel
    // grid. At density 2, an estimate at 1.3 with margin 4 starts at floor(2.6) - 4 = -2.
    const double left = std::floor(estimate.x * density) - margin;
    const double top = std::floor(estimate.y * density) - margin;
    const double width = std::ceil(estimate.width * density) + 2 * margin;
    const double height = std::ceil(estimate.height * density) + 2 * margin;
    checkSize(width, height, kLargestEstimate);
    const Frame frame = paint(document, {left / density, top / density, width / density, height / density},
                              static_cast<int>(width), static_cast<int>(height));
    const PixelRect ink = frame.image.ink();
    if (ink.width == 0) return {};
    // The 2 allows for the transparent pixel that trimmed keeps on either side.
    checkSize(ink.width + 2, ink.height + 2, BakedImage::kLongestSide);
    // Ink that touches an edge may go on beyond it, so another round looks wider.
    if (ink.x > 0 && ink.y > 0 && ink.x + ink.width < width && ink.y + ink.height < height)
      return trimmed(frame);
  }
}

Frame renderFrame(const Sheet& sheet, const PictureSource& source, int frame) {
  try {
    // Each job has its own document, which open can change while other jobs run.
    const pugi::xml_document document = sheet.isolate(source, frame);
    const bool filtered = std::ranges::any_of(
        source.needs, [](pugi::xml_node need) { return std::string_view(need.name()) == "filter"; });
    const int margin = filtered ? kFilterMargin : kMargin;
    return source.box ? renderInBox(document, *source.box, source.density, margin)
                      : renderUnboxed(document, source.density, margin);
  } catch (const std::runtime_error& error) {
    fail("{}: {}: {}", sheet.file().string(), source.name, error.what());
  }
}

Area inkOfAllFrames(const Picture& picture) {
  Area ink;
  for (const Frame& frame : picture.frames) {
    // Measures the ink anew, because a frame's area includes the spare pixel. Empty frames are
    // passed over, as areaOf would divide by their width of 0.
    if (!frame.area.empty()) ink = ink.joined(areaOf(frame, frame.image.ink()));
  }
  return ink;
}

}  // namespace

std::vector<Picture> renderPictures(const Sheet& sheet,
                                    const std::function<bool(const std::string&)>& wanted) {
  // sources[i] belongs to pictures[i] and points into the sheet, which must stay in place until
  // the end.
  std::vector<const PictureSource*> sources;
  std::vector<Picture> pictures;
  std::vector<std::pair<std::size_t, std::size_t>> jobs;
  for (const PictureSource& source : sheet.pictures()) {
    if (wanted && !wanted(source.name)) continue;
    const auto frames = static_cast<std::size_t>(source.frames);
    for (std::size_t frame = 0; frame < frames; ++frame) jobs.emplace_back(pictures.size(), frame);
    sources.push_back(&source);
    pictures.push_back({source.name, {}, source.rate, source.shape, std::vector<Frame>(frames)});
  }
  // The frames already have their full number, so each job writes to a slot of its own and needs
  // no lock.
  inParallel(jobs.size(), [&](std::size_t job) {
    const auto [picture, frame] = jobs[job];
    pictures[picture].frames[frame] = renderFrame(sheet, *sources[picture], static_cast<int>(frame));
  });
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    pictures[i].box = sources[i]->box ? *sources[i]->box : inkOfAllFrames(pictures[i]);
  }
  return pictures;
}

}  // namespace zorvi::bake
