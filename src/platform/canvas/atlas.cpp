#include "platform/canvas/atlas.h"

#include <algorithm>
#include <bit>

namespace zorvi {

Atlas::Atlas(const Assets& assets, Renderer& renderer)
    : assets_(assets),
      renderer_(renderer),
      page_(renderer.createTexture(kPage, true)),
      entries_(assets.images().size()) {}

Atlas::~Atlas() {
  clear();
  renderer_.destroyTexture(page_);
}

const Atlas::Place& Atlas::hold(int image) {
  Entry& entry = entries_[image];
  if (entry.place.texture == 0) entry = load(assets_.images()[image]);
  entry.usedIn = round_;
  return entry.place;
}

void Atlas::clear() {
  for (Entry& entry : entries_) {
    if (entry.place.texture != 0) drop(entry);
  }
}

Atlas::Entry Atlas::load(const BakedImage& image) {
  const Size size = image.borderedSize();
  unpacked_.size = size;
  image.unpack(unpacked_.pixels);
  const auto put = [&](TextureId texture, Size whole, int x, int y) {
    renderer_.updateTexture(texture, x, y, unpacked_);
    const double width = whole.width, height = whole.height;
    return Place{texture, Rect::sized((x + BakedImage::kBorder) / width, (y + BakedImage::kBorder) / height,
                                      image.size.width / width, image.size.height / height)};
  };

  const auto blocksFor = [](int pixels) { return (pixels + kBlockSide - 1) / kBlockSide; };
  const std::optional<Plot> plot = makeRoom({blocksFor(size.width), blocksFor(size.height)});
  if (!plot) return {put(renderer_.createTexture(size, true), size, 0, 0)};
  flip(*plot);
  return {put(page_, kPage, plot->column * kBlockSide, plot->row * kBlockSide), plot};
}

void Atlas::drop(Entry& entry) {
  if (entry.plot) {
    flip(*entry.plot);
  } else {
    renderer_.destroyTexture(entry.place.texture);
  }
  entry = {};
}

// Drops idle images, the longest unused first, until a plot of this size is free. Those of the last round
// are spared, as this one will most likely ask for them too.
std::optional<Atlas::Plot> Atlas::makeRoom(Size blocks) {
  if (const auto plot = freePlot(blocks)) return plot;
  std::vector<Entry*> idle;
  for (Entry& entry : entries_) {
    if (entry.place.texture != 0 && entry.usedIn < round_ - 1) idle.push_back(&entry);
  }
  std::ranges::stable_sort(idle, {}, &Entry::usedIn);
  for (Entry* entry : idle) {
    drop(*entry);
    if (const auto plot = freePlot(blocks)) return plot;
  }
  return std::nullopt;
}

// The topmost free plot of a size, and of those the leftmost.
std::optional<Atlas::Plot> Atlas::freePlot(Size blocks) const {
  for (int top = 0; top + blocks.height <= kRows; ++top) {
    Row starts = ~Row{0};  // the columns that are free all the way down, then those that begin a wide run
    for (int row = top; row < top + blocks.height && starts != 0; ++row) starts &= ~taken_[row];
    for (int width = 1; width < blocks.width && starts != 0; ++width) starts &= starts >> 1;
    if (starts != 0) return Plot{std::countr_zero(starts), top, blocks};
  }
  return std::nullopt;
}

// Takes a free plot, or frees a taken one.
void Atlas::flip(const Plot& plot) {
  const Row columns = ~Row{0} >> (kColumns - plot.blocks.width) << plot.column;
  for (int row = 0; row < plot.blocks.height; ++row) taken_[plot.row + row] ^= columns;
}

}  // namespace zorvi
