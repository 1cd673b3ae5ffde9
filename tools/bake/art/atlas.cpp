#include "art/atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

namespace zorvi::bake {
namespace {

// Packing goes by blocks of 4 x 4 pixels, which are one texel of the second mip level. Every frame
// starts on a block and has a ring of blocks to itself.
constexpr int kBlock = 4;
constexpr int kPageBlocks = 2048 / kBlock;
constexpr int kWidthStep = 4;

// The blocks for each distinct image; `id` is the image's index.
using Cells = std::vector<stbrp_rect>;

struct Layout {
  Cells cells;
  int width = 0, height = 0;
};

int blocksFor(int pixels) { return (pixels + kBlock - 1) / kBlock + 2; }

std::optional<Layout> tryPacking(Cells cells, int width) {
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
  stbrp_context context;
  stbrp_init_target(&context, width, kPageBlocks, nodes.data(), width);
  if (stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) == 0) return std::nullopt;
  Layout layout{std::move(cells)};
  for (const stbrp_rect& cell : layout.cells) {
    layout.width = std::max(layout.width, cell.x + cell.w);
    layout.height = std::max(layout.height, cell.y + cell.h);
  }
  return layout;
}

// Takes out of `waiting` as many cells as fit on one page, the earliest first.
Layout fillPage(Cells& waiting) {
  if (std::optional<Layout> all = tryPacking(waiting, kPageBlocks)) {
    waiting.clear();
    return *all;
  }
  Layout page;
  Cells leftOver;
  for (const stbrp_rect& cell : waiting) {
    Cells more = page.cells;
    more.push_back(cell);
    if (std::optional<Layout> layout = tryPacking(std::move(more), kPageBlocks)) {
      page = std::move(*layout);
    } else {
      leftOver.push_back(cell);
    }
  }
  waiting = std::move(leftOver);
  return page;
}

// The same cells at whichever page width wastes least.
Layout tightened(Layout best) {
  for (int width = best.width - 1; width > 0; width -= kWidthStep) {
    std::optional<Layout> layout = tryPacking(best.cells, width);
    if (layout && layout->width * layout->height < best.width * best.height) best = std::move(*layout);
  }
  return best;
}

// Copies an image into its cell and repeats its edge pixels out to the cell's border.
void stamp(Image& page, const stbrp_rect& cell, const Image& image) {
  for (int y = 0; y < cell.h * kBlock; ++y) {
    const int row = std::clamp(y - kBlock, 0, image.height - 1);
    for (int x = 0; x < cell.w * kBlock; ++x) {
      page.at(cell.x * kBlock + x, cell.y * kBlock + y) =
          image.at(std::clamp(x - kBlock, 0, image.width - 1), row);
    }
  }
}

std::size_t indexOf(const std::vector<const Image*>& images, const Image& image) {
  const auto found =
      std::ranges::find_if(images, [&](const Image* other) { return other == &image || *other == image; });
  return static_cast<std::size_t>(found - images.begin());
}

}  // namespace

Atlas packAtlas(const std::vector<Picture>& pictures) {
  std::vector<const Image*> images;
  Cells waiting;
  for (const Picture& picture : pictures) {
    for (const Frame& frame : picture.frames) {
      if (frame.area.empty() || indexOf(images, frame.image) < images.size()) continue;
      stbrp_rect& cell = waiting.emplace_back();
      cell.id = static_cast<int>(images.size());
      cell.w = blocksFor(frame.image.width);
      cell.h = blocksFor(frame.image.height);
      images.push_back(&frame.image);
    }
  }

  Atlas atlas;
  std::vector<Placement> placed(images.size());
  while (!waiting.empty()) {
    const Layout layout = tightened(fillPage(waiting));
    Image& page = atlas.pages.emplace_back(layout.width * kBlock, layout.height * kBlock);
    for (const stbrp_rect& cell : layout.cells) {
      const auto id = static_cast<std::size_t>(cell.id);
      const Image& image = *images[id];
      stamp(page, cell, image);
      placed[id] = {atlas.pages.size() - 1,
                    {(cell.x + 1) * kBlock, (cell.y + 1) * kBlock, image.width, image.height}};
    }
  }

  for (const Picture& picture : pictures) {
    std::vector<Placement>& placements = atlas.placements.emplace_back();
    for (const Frame& frame : picture.frames) {
      placements.push_back(frame.area.empty() ? Placement{} : placed[indexOf(images, frame.image)]);
    }
  }
  return atlas;
}

}  // namespace zorvi::bake
