#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/canvas/renderer.h"

namespace zorvi {

// Keeps the baked images that are being drawn on one large texture, the page, which all rooms reuse. An image
// is unpacked onto it when first asked for; when there is no room, those unused the longest give way.
// If a frame needs more than the page holds, the rest get a texture each.
class Atlas {
 public:
  struct Place {
    TextureId texture = 0;
    Rect uv;
  };

  Atlas(const Assets& assets, Renderer& renderer);
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas();

  // Where an image lies. It stays there at least until `release`.
  const Place& hold(int image);
  // Says that nothing waits to be drawn from the places given so far.
  void release() { ++round_; }
  // Drops all images, so that what comes next is packed tightly. None may be held.
  void clear();

 private:
  // The page is dealt out in square blocks: a word a row, a bit a block. It takes 32 MB with its mipmaps.
  using Row = std::uint64_t;
  static constexpr int kBlockSide = 32, kColumns = 64, kRows = 96;
  static constexpr Size kPage{kColumns * kBlockSide, kRows* kBlockSide};

  // Some blocks of the page.
  struct Plot {
    int column = 0, row = 0;
    Size blocks;
  };
  struct Entry {
    Place place;               // without a texture while the image is not loaded
    std::optional<Plot> plot;  // none for an image with a texture of its own
    long usedIn = 0;           // the last round that held it
  };

  Entry load(const BakedImage& image);
  void drop(Entry& entry);
  std::optional<Plot> makeRoom(Size blocks);
  std::optional<Plot> freePlot(Size blocks) const;
  void flip(const Plot& plot);

  const Assets& assets_;
  Renderer& renderer_;
  const TextureId page_;
  std::array<Row, kRows> taken_{};
  std::vector<Entry> entries_;  // by image
  long round_ = 0;
  Image unpacked_;  // kept for its memory
};

}  // namespace zorvi
