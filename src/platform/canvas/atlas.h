#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/canvas/renderer.h"

namespace zorvi {

// Keeps the baked images that are being drawn on two large pages, which are used over and over. An image
// is unpacked onto a page when first asked for; when there is no room, those unused the longest give way.
// If one frame needs more than the pages hold, the rest get a texture each.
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
  // Empties the pages, so that what comes next is packed tightly and in drawing order. Nothing may be held.
  void clear();

 private:
  // A page is dealt out in square blocks: a word a row, a bit a block.
  using Row = std::uint64_t;
  static constexpr int kBlocks = 64;
  static constexpr int kPages = 2;  // each takes 21 MB with its mipmaps

  struct Page {
    TextureId texture = 0;
    std::array<Row, kBlocks> taken{};
  };
  // Some blocks of a page.
  struct Plot {
    int page = 0, column = 0, row = 0;
    Size blocks;
  };
  struct Entry {
    Place place;               // without a texture while the image is not loaded
    std::optional<Plot> plot;  // none for an image with a texture of its own
    long usedIn = 0;           // the last round that held it
  };

  void load(int image);
  void drop(Entry& entry);
  std::optional<Plot> findRoom(Size blocks);
  std::optional<Plot> freePlot(int page, Size blocks) const;
  void flip(const Plot& plot);

  const Assets& assets_;
  Renderer& renderer_;
  std::array<Page, kPages> pages_;
  std::vector<Entry> entries_;  // by image
  long round_ = 1;
};

}  // namespace zorvi
