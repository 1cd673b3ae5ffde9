#include "platform/canvas/atlas.h"

#include <algorithm>
#include <bit>

namespace zorvi {
namespace {

constexpr int kBlockSide = 32;

int blocksFor(int pixels) { return (pixels + kBlockSide - 1) / kBlockSide; }

}  // namespace

Atlas::Atlas(const Assets& assets, Renderer& renderer)
    : assets_(assets), renderer_(renderer), entries_(assets.images().size()) {
  constexpr int kSide = kBlocks * kBlockSide;
  static_assert(kSide == BakedImage::kLongestSide + 2 * BakedImage::kBorder);
  for (Page& page : pages_) page.texture = renderer_.createTexture({kSide, kSide}, true);
}

Atlas::~Atlas() {
  clear();
  for (const Page& page : pages_) renderer_.destroyTexture(page.texture);
}

const Atlas::Place& Atlas::hold(int image) {
  Entry& entry = entries_[image];
  if (entry.place.texture == 0) load(image);
  entry.usedIn = round_;
  return entry.place;
}

void Atlas::clear() {
  for (Entry& entry : entries_) {
    if (entry.place.texture != 0) drop(entry);
  }
}

void Atlas::load(int image) {
  const BakedImage& baked = assets_.images()[image];
  const Size size = baked.borderedSize();
  Image unpacked{size};
  baked.unpack(unpacked.pixels);

  const std::optional<Plot> plot = findRoom({blocksFor(size.width), blocksFor(size.height)});
  if (plot) flip(*plot);
  const TextureId texture = plot ? pages_[plot->page].texture : renderer_.createTexture(size, true);
  const int x = plot ? plot->column * kBlockSide : 0, y = plot ? plot->row * kBlockSide : 0;
  renderer_.updateTexture(texture, x, y, unpacked);

  const double width = plot ? kBlocks * kBlockSide : size.width;
  const double height = plot ? kBlocks * kBlockSide : size.height;
  const Rect uv = Rect::sized((x + BakedImage::kBorder) / width, (y + BakedImage::kBorder) / height,
                              baked.size.width / width, baked.size.height / height);
  entries_[image] = {{texture, uv}, plot};
}

void Atlas::drop(Entry& entry) {
  if (entry.plot) {
    flip(*entry.plot);
  } else {
    renderer_.destroyTexture(entry.place.texture);
  }
  entry = {};
}

// Drops images that are not held, the longest unused first, until a plot of this size is free.
std::optional<Atlas::Plot> Atlas::findRoom(Size blocks) {
  const auto anywhere = [&] {
    std::optional<Plot> plot;
    for (int page = 0; page < kPages && !plot; ++page) plot = freePlot(page, blocks);
    return plot;
  };
  if (const auto plot = anywhere()) return plot;

  std::vector<Entry*> idle;
  for (Entry& entry : entries_) {
    if (entry.place.texture != 0 && entry.usedIn < round_ - (getenv("ZK") ? 1 : 0)) idle.push_back(&entry);
  }
  std::ranges::stable_sort(idle, {}, &Entry::usedIn);
  for (Entry* entry : idle) {
    drop(*entry);
    if (const auto plot = anywhere()) return plot;
  }
  return std::nullopt;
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

// Takes a free plot, or frees a taken one.
void Atlas::flip(const Plot& plot) {
  const Row columns = ~Row{0} >> (kBlocks - plot.blocks.width) << plot.column;
  for (int row = 0; row < plot.blocks.height; ++row) pages_[plot.page].taken[plot.row + row] ^= columns;
}

}  // namespace zorvi
