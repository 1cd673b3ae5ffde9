#pragma once

#include <vector>

#include "platform/assets/assets.h"
#include "platform/desktop/gl_renderer.h"

namespace zorvi {

// The game's window: a renderer whose screen is the largest box of the overlay's shape that fits in it.
class Window final : private Video, public GlRenderer {
 public:
  // It stays hidden until the first picture is presented. Throws without a display or OpenGL ES 3.
  Window();

  void setIcon(const Assets& assets, const Sprite& picture);
  // Takes another shape when the device's screen does: the size that the player last gave the window in that
  // shape, or else one of the same longer side, as far as the desktop has room.
  void follow(Size shape);
  void present();
  bool isMinimised() const { return hasFlag(SDL_WINDOW_MINIMIZED); }

  // In window coordinates, which on a dense screen are coarser than pixels.
  Size size() const;
  Vec2 toOverlay(Vec2 point) const;
  Vec2 fromOverlay(Vec2 point) const;
  // False on the bars beside the picture, behind which lie things that have slid out of sight.
  bool isOnPicture(Vec2 point) const;

 private:
  Surface placeScreen(Size overlay) override;
  SDL_Window* handle() const { return context().window(); }
  bool hasFlag(std::uint32_t flags) const { return (SDL_GetWindowFlags(handle()) & flags) != 0; }

  // Remembers the size that the player gave the window in a shape.
  void choose(Size shape, Size size);

  struct Chosen {
    Size shape, size;
  };

  Size shape_, overlay_{1, 1};
  Size given_;                  // the size last given here; any other is the player's doing
  std::vector<Chosen> chosen_;  // the player's last size for each shape
};

}  // namespace zorvi
