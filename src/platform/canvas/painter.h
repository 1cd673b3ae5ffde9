#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/canvas/atlas.h"
#include "platform/canvas/renderer.h"

namespace zorvi {

class Painter;

// A texture of the renderer, freed with its last holder.
class Texture {
 public:
  Texture(Painter& painter, Size size);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  const Size size;
  const TextureId id;

 private:
  Painter& painter_;
};

// A line of text as a picture. Its area counts from the top left of the line's box, in pixels.
struct TextPicture {
  SpriteFrame frame;
  Vec2 lineSize;
};

// Collects a frame's drawing in as few batches as it can, and hands them to the renderer when asked.
class Painter {
 public:
  Painter(const Assets& assets, Renderer& renderer);
  ~Painter();

  const Assets& assets() const { return assets_; }
  Renderer& renderer() const { return renderer_; }
  bool hasPixels() const { return hasPixels_; }

  void beginFrame(Size overlay, Colour background);
  void endScene();
  // Draws what has been collected. Without `screen`, only what goes into render targets is drawn.
  void flush(bool screen);
  // Says that the next frame draws other pictures than the last, so that it starts with an empty atlas.
  void expectNewPictures() { newPictures_ = true; }

  // The strings drawn in this frame.
  const std::vector<std::string>& texts() const { return texts_; }
  // How many draw calls the renderer has made so far.
  long drawCalls() const { return drawCalls_; }
  // How many textures live, the painter's own left out.
  int targetCount() const;

 private:
  friend class Canvas;
  friend class Texture;
  struct Command;
  class TextCache;
  using Held = std::array<const std::shared_ptr<Texture>*, 3>;

  Atlas::Place place(const SpriteFrame& frame);
  const TextPicture& textPicture(std::string_view text, int pixelSize);
  double pixelsPerUnit() const { return double(screen_.height) / overlay_.height; }
  Sprite frameImage();
  void noteText(std::string_view text);
  void clear(const std::shared_ptr<Texture>& target, Colour colour, double alpha);
  void add(const DrawState& state, const Held& textures, const std::array<Vertex, 4>& quad,
           const Rect& cover);
  Command& append();
  void copyScene();

  const Assets& assets_;
  Renderer& renderer_;
  const bool hasPixels_;
  int textures_ = 0;
  long drawCalls_ = 0;
  Size overlay_{1, 1}, screen_{1, 1};
  Atlas atlas_;
  bool newPictures_ = false;
  std::vector<Command> commands_;  // kept for their buffers; the first `used_` count
  std::size_t used_ = 0, barrier_ = 0, sceneCopy_ = 0;
  Sprite frameImage_;
  std::unique_ptr<TextCache> textCache_;
  std::vector<std::string> texts_;
};

}  // namespace zorvi
