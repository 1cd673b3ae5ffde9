/*
 * Runs a closet rail: fill() hangs the items, then adds arrows and a wear button that hold a
 * handle to the rail. The arrows call step(), which changes the centred index and the places the
 * items slide to; the button calls wearCentred(), which changes the shared outfit and stores it.
 * Items paint themselves into shared thumbnail cells at the end of a frame and draw from them in
 * the overlay.
 */
#include "home/closet/rail.h"

#include "core/inicial.h"
#include "home/rooms/camara.h"

namespace zorvi {
namespace {

constexpr double kMiddle = kClosetWindow.centre().x;
constexpr double kEasing = 20;
constexpr double kRailEntry = 1000, kArrowEntry = 100, kFirstItemEntry = 280;

constexpr double kItemSpacing = 80, kItemLift = 50;
constexpr int kCentredAtFirst = 2;
constexpr double kLargestScale = 1.3, kSmallestScale = 0.75;
constexpr Size kThumbnail{74, 78};
constexpr double kOnCard = 64;  // the side of an item's picture
constexpr double kThumbnailDensity = 1.5;
// An item further than this from the middle is out of sight, so a rail shows fewer than it has cells.
constexpr double kSightReach = 290;
// At rest items lie 80 apart, so seven are within reach, at 0, 80, 160 and 240 to either side.
constexpr int kCellsPerRail = 8;

constexpr double kArrowReach = 180, kArrowLift = 20, kArrowAlpha = 0.8;
constexpr Vec2 kPlaque{-118, 11};

// How far in front of their rail its items and arrows lie, and its button.
constexpr double kPiecesAhead = 200, kButtonAhead = 500;

// A button that rides on a rail. It cannot be pressed while the wardrobe's frame hides it.
class RailButton : public RoutedButton {
 public:
  explicit RailButton(object65& rail) : RoutedButton(TouchStep::closet), miPadre(rail) {}

 protected:
  bool accepts(const camara& home, Vec2 point) const override {
    return home.free() && kClosetWindow.contains(point);
  }

  Handle<object65> miPadre;
};

// Steps its rail to the left (-1) or the right (1).
class obj_flechaCloset : public RailButton {
 public:
  obj_flechaCloset(object65& rail, int side) : RailButton(rail), side_(side) {}

  void create() override {
    xscale = side_;
    alpha = kArrowAlpha;
    slide_.start(*this, {.x = x + side_ * kArrowEntry, .divisor = kEasing});
  }
  void update() override {
    slide_.step(*this);
    // The scroll track moves just the rail, so its parts must copy its height in every update.
    y = miPadre->y - kArrowLift;
  }

 private:
  void act(camara& /*home*/) override { miPadre->step(side_); }

  int side_;
  SlideIn slide_;
};

// The wear button. It shows a tick while the centred item is worn.
class objBtCloset : public RailButton {
 public:
  using RailButton::RailButton;

  void update() override {
    y = miPadre->y;
    holdFrame(miPadre->centredIsWorn() ? 1 : 0);
  }

 private:
  void act(camara& /*home*/) override { miPadre->wearCentred(); }
};

}  // namespace

Thumbnails makeRailThumbnails(Game& game) {
  return {game, {kCellsPerRail, kTipos}, kThumbnail, kThumbnailDensity};
}

// The box is twice the thumbnail's width, so painting can start before an item enters the window,
// and whatever lacksPicture() reports is in view here too.
bool objeto_closet::inView() const {
  return std::abs(x - kMiddle) < kSightReach &&
         kClosetWindow.meets(Rect::around(position(), kThumbnail.width));
}

bool objeto_closet::lacksPicture() const {
  return kClosetWindow.meets(Rect::around(position(), xscale * kThumbnail.width / 2)) &&
         !thumbnails_.holds(cell_, *this);
}

void objeto_closet::create() {
  if (!owned) setSprite("sprite325");
}

void objeto_closet::endFrame() {
  if (!inView()) return;
  // Paints nothing if this item already holds the cell; otherwise the painting may have to wait
  // for a later frame.
  thumbnails_.prepare(cell_, *this, [this](const Canvas& canvas, const Rect& frame) {
    const Look middle{.x = frame.centre().x, .y = frame.centre().y};
    if (!owned) return canvas.draw(sprite(), middle);
    canvas.draw("spr_closet_tarjeta", middle);
    drawClothing(game(), canvas, *owned, Rect::around(frame.centre(), kOnCard / 2));
  });
}

void objeto_closet::drawOverlay(Canvas& canvas) {
  if (inView()) thumbnails_.draw(canvas, cell_, *this, look());
}

void object65::fill(const std::vector<ClothingItem>& owned, Thumbnails& thumbnails) {
  if (canTakeOff(tipo)) hang(std::nullopt, thumbnails);
  for (const ClothingItem& item : owned) hang(item, thumbnails);
  // An empty rail gets -1, with which step() refuses both directions: -2 is below 0, and 0 is not
  // below the size 0.
  miObj = std::min(kCentredAtFirst, int(arrMisObjs.size()) - 1);
  layOutItems();

  for (const int side : {1, -1}) {
    spawn<obj_flechaCloset>(x + side * kArrowReach, y - kArrowLift, depth - kPiecesAhead, *this, side);
  }
  // wearCentred() and centredIsWorn() need a centred item, so an empty rail gets no button.
  if (!arrMisObjs.empty()) spawn<objBtCloset>(x, y, depth - kButtonAhead, *this);
  // Started last, because the arrows and the button take their places from the rail's x. Even
  // kinds enter from the right, odd ones from the left.
  slide_.start(*this, {.x = x + (int(tipo) % 2 == 0 ? kRailEntry : -kRailEntry), .divisor = kEasing});
}

void object65::hang(std::optional<ClothingItem> item, Thumbnails& thumbnails) {
  const int index = int(arrMisObjs.size());
  // Each kind has its own row of cells. Item 9 of kind 1 gets 8 + 9 % 8 = 9, the same as item 1;
  // at eight places apart the two are not in view together at rest.
  const int cell = int(tipo) * kCellsPerRail + index % kCellsPerRail;
  auto& hung = spawn<objeto_closet>(0, y - kItemLift, depth - kPiecesAhead, item, thumbnails, cell);
  hung.slide.start(hung, {.x = kFirstItemEntry + index * kItemSpacing, .divisor = kEasing});
  arrMisObjs.emplace_back(hung);
}

void object65::layOutItems() {
  // With item 2 centred, items 0 to 3 get 80, 160, 240 and 320. Only the targets change here; each
  // item slides there in its own update.
  for (int index = 0; const auto& item : arrMisObjs)
    item->slide.place.x = kMiddle + (index++ - miObj) * kItemSpacing;
}

// The nearer an item is to the middle, the larger it is and the further in front.
void object65::update() {
  slide_.step(*this);
  for (const auto& handle : arrMisObjs) {
    objeto_closet& item = *handle;
    const double offCentre = std::abs(item.x - kMiddle) / kMiddle;
    item.y = y - kItemLift;
    // Smaller depths lie in front, so the centred item covers its neighbours.
    item.depth = depth - kPiecesAhead + 10 * offCentre;
    // At the middle the scale is 1.3, one item away 1.3 - 80 / 240 = 0.97, and from two items on
    // 0.75.
    item.setScale(std::max(kLargestScale - offCentre, kSmallestScale));
  }
}

void object65::drawOverlay(Canvas& canvas) {
  canvas.draw(*this);
  canvas.draw("spr_closet_placa", {.x = x + kPlaque.x, .y = y + kPlaque.y, .frame = double(tipo)});
}

void object65::step(int direction) {
  if (miObj + direction < 0 || miObj + direction >= int(arrMisObjs.size())) return;
  miObj += direction;
  layOutItems();
}

void object65::wearCentred() {
  Outfit& outfit = inicial(*this).outfit;
  // The hanger holds no item. fill() hangs it only where canTakeOff() holds, as takeOff()
  // requires.
  if (const auto& item = arrMisObjs.at(miObj)->owned) {
    wear(outfit, *item);
  } else {
    takeOff(outfit, tipo);
  }
  scrRopasGuardar(storage(), outfit);
}

bool object65::centredIsWorn() const {
  const Outfit& outfit = inicial(*this).outfit;
  const auto& item = arrMisObjs.at(miObj)->owned;
  return item ? wears(outfit, *item) : wearsNone(outfit, tipo);
}

void addRailKinds(Content& content) {
  content.addKinds({
      {"obj_PadreRielCloset"},
      {"object65", "obj_PadreRielCloset", "spr_closet_estante", behaviour<object65>(), Space::overlay},
      {"objeto_closet", "", "", behaviour<objeto_closet>(), Space::overlay},
      {"obj_flechaCloset", "", "spr_flechaCloset", behaviour<obj_flechaCloset>(), Space::overlay},
      {"objBtCloset", "", "spr_closet_poner", behaviour<objBtCloset>(), Space::overlay},
  });
}

}  // namespace zorvi
