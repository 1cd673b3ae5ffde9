/*
 * Fits a picture of fixed shape into a resizable SDL window and converts points between the two.
 * follow() picks the window's size and place for a shape, with regard to what the player chose
 * before. placeScreen() stores the overlay's size, from which toOverlay(), fromOverlay() and
 * isOnPicture() then work, together with the window's size at that moment. The drawn screen and
 * the converted points share letterbox(), so a click lands on what is seen under it.
 */
#include "platform/desktop/window.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/device/device.h"

namespace zorvi {
namespace {

constexpr const char* kTitle = "Zorvi";
constexpr std::uint32_t kFlags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
// Room left above the window, and also below: some desktops put the title bar where the picture was to begin.
constexpr int kTitleBar = 36;
constexpr int kSmallestSide = 160;

// The greatest scale at which `shape` fits in `room`.
double scaleToFit(Size shape, Size room) {
  return std::min(double(room.width) / shape.width, double(room.height) / shape.height);
}

Size scaled(Size shape, double scale) {
  // Rounding could bring a short side to 0, so 1 is the least.
  const auto side = [&](int length) { return std::max(1, int(std::lround(length * scale))); };
  return {side(shape.width), side(shape.height)};
}

PixelBox letterbox(Size shape, Size room) {
  const Size size = scaled(shape, scaleToFit(shape, room));
  // The spare room is halved: 480 by 854 in a room of 960 by 854 has scale 1 and starts at x =
  // 240.
  return {(room.width - size.width) / 2, (room.height - size.height) / 2, size};
}

// With no display SDL falls back on a driver that shows nothing, which will do only when asked for.
const Video& visible(const Video& video) {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error("there is no display to draw on");
  }
  return video;
}

}  // namespace

// Bases are built in order, Video first, so visible() can ask for the driver and throw before the
// renderer is built.
Window::Window() : GlRenderer(visible(*this), kTitle, kPortrait, kFlags) {
  SDL_SetWindowMinimumSize(handle(), kSmallestSide, kSmallestSide);
  SDL_GL_SetSwapInterval(1);
  follow(kPortrait);
}

void Window::setIcon(const Assets& assets, const Sprite& picture) {
  const BakedImage& image = assets.images().at(picture->frames.at(0).image);
  std::vector<std::uint8_t> pixels;
  image.unpack(pixels);
  for (std::size_t at = 0; at < pixels.size(); at += 4) {  // an icon's colours are not premultiplied
    // Full transparency counts as 1 here, which avoids a division by zero. A colour of 64 under
    // alpha 128 becomes 127.
    const int alpha = std::max<int>(pixels[at + 3], 1);
    for (std::size_t part = at; part < at + 3; ++part) pixels[part] = pixels[part] * 255 / alpha;
  }
  const int pitch = image.borderedSize().width * 4;
  // The surface borrows `pixels`, which must outlive it. It begins kBorder rows down and kBorder
  // pixels in, and the bordered pitch carries each row past the border.
  const Owned<SDL_Surface, SDL_FreeSurface> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(&pixels.at(BakedImage::kBorder * (pitch + 4)), image.size.width,
                                         image.size.height, 32, pitch, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(handle(), icon.get());
}

void Window::follow(Size shape) {
  if (shape == shape_) return;
  const Size before = size();
  const Size shapeBefore = std::exchange(shape_, shape);
  SDL_Rect desk{};
  // The new shape is already noted in shape_, but a window that fills the screen keeps its size.
  if (hasFlag(SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN) ||
      SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(handle()), &desk) != 0) {
    return;
  }
  desk.y += kTitleBar;
  desk.h -= 2 * kTitleBar;
  // This comes before the search below, because choose() changes chosen_ and would invalidate the
  // iterator. The constructor's call has no earlier shape to remember.
  if (shapeBefore != Size{} && before != given_) choose(shapeBefore, before);
  const auto chosen = std::ranges::find(chosen_, shape, &Chosen::shape);
  // Else it keeps its longer side, which turning a window does.
  const double longer = double(std::max(before.width, before.height)) / std::max(shape.width, shape.height);
  // Without a remembered size, 854 by 480 turned upright stays 854 high if there is room; with 696
  // of height left, it becomes 391 by 696.
  const Size after = chosen != chosen_.end()
                         ? chosen->size
                         : scaled(shape, std::min(longer, scaleToFit(shape, {desk.w, desk.h})));
  // It keeps its middle, as far as the desktop's edges allow.
  int x = 0, y = 0;
  SDL_GetWindowPosition(handle(), &x, &y);
  // The outer max wins, so a window too large for the desktop still has its top left corner there.
  x = std::max(desk.x, std::min(x + (before.width - after.width) / 2, desk.x + desk.w - after.width));
  y = std::max(desk.y, std::min(y + (before.height - after.height) / 2, desk.y + desk.h - after.height));
  SDL_SetWindowSize(handle(), after.width, after.height);
  SDL_SetWindowPosition(handle(), x, y);
  given_ = after;
}

void Window::choose(Size shape, Size size) {
  std::erase_if(chosen_, [&](const Chosen& chosen) { return chosen.shape == shape; });
  chosen_.push_back({shape, size});
}

void Window::present() {
  if (hasFlag(SDL_WINDOW_HIDDEN) && !isMinimised()) SDL_ShowWindow(handle());
  SDL_GL_SwapWindow(handle());
}

Size Window::size() const {
  Size size;
  SDL_GetWindowSize(handle(), &size.width, &size.height);
  return size;
}

// Undoes fromOverlay(), whose answer for the zero point is the picture's corner.
Vec2 Window::toOverlay(Vec2 point) const { return (point - fromOverlay({})) / scaleToFit(overlay_, size()); }

Vec2 Window::fromOverlay(Vec2 point) const {
  const PixelBox box = letterbox(overlay_, size());
  return Vec2{double(box.x), double(box.y)} + point * scaleToFit(overlay_, size());
}

bool Window::isOnPicture(Vec2 point) const {
  return Rect::sized(0, 0, overlay_.width, overlay_.height).contains(toOverlay(point));
}

GlRenderer::Surface Window::placeScreen(Size overlay) {
  overlay_ = overlay;
  // The renderer needs real pixels here, not the window coordinates that size() gives.
  Size pixels;
  SDL_GL_GetDrawableSize(handle(), &pixels.width, &pixels.height);
  return {0, letterbox(overlay, pixels)};
}

}  // namespace zorvi
