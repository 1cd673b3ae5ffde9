#include "platform/canvas/atlas.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace zorvi {
namespace {

constexpr int kBlockSide = 32;
// The pages that are always there, so that none is made in mid-play. Each takes 21 MB with its mipmaps.
constexpr int kKeptPages = 2;

int blocksFor(int pixels) { return (pixels + kBlockSide - 1) / kBlockSide; }

}  // namespace

Atlas::Atlas(const Assets& assets, Renderer& renderer)
    : assets_(assets), renderer_(renderer), entries_(assets.images().size()) {
  static_assert(kBlocks * kBlockSide == BakedImage::kLongestSide + 2 * BakedImage::kBorder);
  while (std::ssize(pages_) < kKeptPages) addPage();
}

Atlas::~Atlas() {
  for (const Page& page : pages_) renderer_.destroyTexture(page.texture);
}

const Atlas::Place& Atlas::hold(int image) {
  Entry& entry = entries_[image];
  if (!entry.plot) load(image);
  entry.usedIn = round_;
  return entry.place;
}

void Atlas::clear() {
  for (; std::ssize(pages_) > kKeptPages; pages_.pop_back()) renderer_.destroyTexture(pages_.back().texture);
  for (Page& page : pages_) page.taken = {};
  for (Entry& entry : entries_) entry.plot.reset();
}

void Atlas::load(int image) {
  const BakedImage& baked = assets_.images()[image];
  unpacked_.size = baked.borderedSize();
  baked.unpack(unpacked_.pixels);

  const Plot plot = findRoom({blocksFor(unpacked_.size.width), blocksFor(unpacked_.size.height)});
  flip(plot);
  const TextureId texture = pages_[plot.page].texture;
  const int x = plot.column * kBlockSide, y = plot.row * kBlockSide;
  renderer_.updateTexture(texture, x, y, unpacked_);

  constexpr double kTexel = 1.0 / (kBlocks * kBlockSide);
  const Rect uv = Rect::sized((x + BakedImage::kBorder) * kTexel, (y + BakedImage::kBorder) * kTexel,
                              baked.size.width * kTexel, baked.size.height * kTexel);
  entries_[image] = {plot, {texture, uv}};
}

Atlas::Plot Atlas::findRoom(Size blocks) {
  const int pages = int(pages_.size());
  for (int page = 0; page < pages; ++page) {
    if (const auto plot = freePlot(page, blocks)) return *plot;
  }
  if (const auto plot = evictFor(blocks)) return *plot;
  addPage();
  return {.page = pages, .blocks = blocks};
}

void Atlas::addPage() {
  pages_.push_back({renderer_.createTexture({kBlocks * kBlockSide, kBlocks * kBlockSide}, true)});
}

// The topmost free plot of a size, and of those the leftmost.
std::optional<Atlas::Plot> Atlas::freePlot(int page, Size blocks) const {
  const auto& taken = pages_[page].taken;
  for (int top = 0; top + blocks.height <= kBlocks; ++top) {
    Row starts = ~Row{0};  // the columns that are free all the way down, then those that begin a wide run
    for (int row = top; row < top + blocks.height && starts != 0; ++row) starts &= ~taken[row];
    for (int width = 1; width < blocks.width && starts != 0; ++width) starts &= starts >> 1;
    if (starts != 0) return Plot{page, std::countr_zero(starts), top, blocks};
  }
  return std::nullopt;
}

// Drops images that are not held, the longest unused first, until a plot of this size comes free.
std::optional<Atlas::Plot> Atlas::evictFor(Size blocks) {
  std::vector<Entry*> idle;
  for (Entry& entry : entries_) {
    if (entry.plot && entry.usedIn < round_) idle.push_back(&entry);
  }
  std::ranges::stable_sort(idle, {}, &Entry::usedIn);
  for (Entry* entry : idle) {
    const Plot freed = *std::exchange(entry->plot, std::nullopt);
    flip(freed);
    if (const auto plot = freePlot(freed.page, blocks)) return plot;
  }
  return std::nullopt;
}

// Takes a free plot, or frees a taken one.
void Atlas::flip(const Plot& plot) {
  const Row columns = ~Row{0} >> (kBlocks - plot.blocks.width) << plot.column;
  for (int row = 0; row < plot.blocks.height; ++row) pages_[plot.page].taken[plot.row + row] ^= columns;
}

}  // namespace zorvi
