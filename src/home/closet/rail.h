// One rail of the closet: a carousel of the owned items of one kind, its two arrows and its wear button.
#pragma once

#include <optional>
#include <vector>

#include "core/slide_in.h"
#include "home/closet/clothing_item.h"
#include "home/closet/thumbnails.h"

namespace zorvi {

// The part of the overlay in which the rails show and can be touched.
inline constexpr Rect kClosetWindow{0, 116, 480, 744};

// Makes the thumbnails that the items of all rails share.
Thumbnails makeRailThumbnails(Game& game);

// An item on a rail: an owned one, or the hanger that takes its kind off.
class objeto_closet : public Instance {
 public:
  objeto_closet(std::optional<ClothingItem> item, Thumbnails& thumbnails, int cell)
      : owned(item), thumbnails_(thumbnails), cell_(cell) {}

  void create() override;
  void update() override { slide.step(*this); }
  void endFrame() override;
  void drawOverlay(Canvas& canvas) override;

  // Whether it shows in the window without its picture, which items are given a few at a time.
  bool lacksPicture() const;

  const std::optional<ClothingItem> owned;
  SlideIn slide;

 private:
  bool inView() const;

  Thumbnails& thumbnails_;  // the closet controller's, which lasts as long as the room
  int cell_;
};

// A rail. Its items, arrows and button go up and down with it.
class object65 : public Instance {
 public:
  explicit object65(Tipo kind) : tipo(kind) {}

  // Hangs the items up, after the take-off hanger if the kind has one, and starts everything sliding in.
  void fill(const std::vector<ClothingItem>& owned, Thumbnails& thumbnails);
  void update() override;
  void drawOverlay(Canvas& canvas) override;

  // Centres the item before (-1) or after (1) the centred one, if there is one.
  void step(int direction);
  // Wears the centred item, or takes the kind off, and stores the outfit.
  void wearCentred();
  // Whether the pet already looks as the centred item would make it.
  bool centredIsWorn() const;

  const Tipo tipo;
  std::vector<Handle<objeto_closet>> arrMisObjs;
  int miObj = 0;  // the centred one

 private:
  void hang(std::optional<ClothingItem> item, Thumbnails& thumbnails);
  void layOutItems();

  SlideIn slide_;
};

void addRailKinds(Content& content);

}  // namespace zorvi
