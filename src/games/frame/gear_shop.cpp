/*
 * Runs the shop from its button to the purchase. A tap on the button opens a panel through
 * `RunMenu` and lays out a row of cards, whose parts are strip pieces. These leave their own
 * overlay drawing empty and are painted by `Strip` through a clipped canvas, while the arrows
 * shift them all sideways. The buy buttons read and change the menu's record, which decides what
 * is owned and selected. Every part is handed to `onPanel`, so closing the panel removes it.
 */
#include "games/frame/gear_shop.h"

#include "core/coins.h"
#include "core/inicial.h"
#include "games/frame/exclamation.h"
#include "games/frame/menu.h"
#include "games/frame/pieces.h"

namespace zorvi {
namespace {

// Indexed by gear number, like the form's items. A price left out would become zero without a
// compile error, so extend this list together with `kGearCount`.
constexpr std::array<int, kGearCount> kPrices{500, 1000, 1500, 2000, 2500, 3000, 3500, 4500};
constexpr int kLabelStep = 3;  // per cent for each card
constexpr Rect kStrip = Rect::sized(81, 100, 693, 330);
constexpr double kScrollSpeed = 5;

// A card or something on it: it scrolls with the strip, and is seen only inside it.
class StripPiece : public Instance {
 public:
  // Left empty, and final, so that a piece is not painted a second time outside the window.
  void drawOverlay(Canvas& /*canvas*/) final {}
  virtual void drawInStrip(const Canvas& canvas) { canvas.draw(*this); }
};

// What a card sells.
class Gear : public StripPiece {
 public:
  explicit Gear(const GearPicture& form) : form_(form) {}

  void create() override {
    setSprite(form_.picture);
    tint = form_.tint;
  }
  void drawInStrip(const Canvas& canvas) override {
    canvas.draw(*this);
    if (!form_.trim.empty()) canvas.draw(form_.trim, {.x = x, .y = y, .scale = xscale});
  }

 private:
  // Points into the form's `items`, so that list must outlive the card and must not be resized.
  const GearPicture& form_;
};

// Draws the cards through its window.
class Strip : public Instance {
 public:
  void drawOverlay(Canvas& canvas) override {
    const Canvas inside = canvas.clipped(kStrip);
    for (StripPiece& piece : all<StripPiece>()) piece.drawInStrip(inside);
  }
};

// Buys its card's gear, or selects it once it is owned.
class BuyButton : public StripPiece {
 public:
  BuyButton(int gear, const ShopForm& form) : gear_(gear), form_(form) {}

  void update() override {
    Record& record = menuOf(*this).record();
    // Cards scrolled out of the window still exist and keep updating, so a touch counts only
    // inside the strip.
    const bool inStrip = kStrip.contains(input().touch().overlay);
    // The order matters: without a tap nothing is paid, owned gear skips `pay()`, and `takeGear`
    // is reached only when the gear is owned or the coins were spent.
    if (tap_.poll(*this, inStrip, inStrip) && (record.owns(gear_) || pay())) record.takeGear(gear_);
  }
  void endFrame() override {
    // Asks the record afresh each time, so the button of the gear selected before changes back
    // when another is taken.
    setSprite(menuOf(*this).record().selectedGear() == gear_ ? "spr_j3_botonblanco" : form_.buyPicture);
  }
  void drawInStrip(const Canvas& canvas) override {
    canvas.draw(*this);
    if (menuOf(*this).record().owns(gear_)) {
      canvas.draw("spr_j3_ticket", {.x = x, .y = y});
    } else {
      canvas.text("$" + std::to_string(kPrices.at(gear_)), {.x = x, .y = y});
    }
    // The label grows by 3 a card: gear 0 shows +3% and gear 7 shows +24%.
    canvas.text("+" + std::to_string(kLabelStep * (gear_ + 1)) + "%", {.x = x, .y = y - 50, .scale = 0.8});
    if (!form_.labelPicture.empty())
      canvas.draw(form_.labelPicture, {.x = x - 52, .y = y - 50, .scale = 0.6});
  }

 private:
  bool pay() {
    // Both counter calls come before the spending, so they also run when there are too few coins.
    // The sound is kept for a purchase that went through.
    showTemporaryCoinCounter(game());
    rollCoinCounter(game());
    if (!inicial(*this).saves.spend(kPrices.at(gear_))) return false;
    audio().play("sound_comprar");
    return true;
  }

  int gear_;
  const ShopForm& form_;
  Tap tap_{kFirstTouchBoxTap};
};

// Scrolls the strip for as long as the finger stays on it. There is no end to the scrolling.
class ScrollArrow : public Instance {
 public:
  void update() override {
    tap_.poll(*this);
    // A held press is not enough: the finger must still be on the arrow, so sliding off it stops
    // the scrolling.
    if (!tap_.pressed() || !meets(Rect::around(input().touch().overlay, 5))) return;
    // The arrow's mirroring gives the direction. The left one has an `xscale` of -1, so the cards
    // move right by 5 a frame; the right one moves them left.
    for (StripPiece& piece : all<StripPiece>()) piece.x -= kScrollSpeed * xscale;
  }

 private:
  Tap tap_{kFirstTouchBoxTap};
};

// Drifts away from the shop button, and shrinks to nothing.
class Bubble : public Instance {
 public:
  explicit Bubble(double drift) : velocidadx_(drift) {}

  void create() override {
    tint = kYellow;
    alpha = 0.3;
  }
  void update() override {
    x -= velocidadx_;
    // Full size lasts for 29 updates. From the 30th on the scale drops by 0.05 a frame, so a
    // bubble of scale 1 is gone after about twenty more.
    if (++conteo_ >= 30) setScale(xscale - 0.05);
    if (atMost(xscale, 0)) destroy();
  }
  void drawOverlay(Canvas& canvas) override { canvas.additive().draw(*this); }

 private:
  double velocidadx_;
  int conteo_ = 0;
};

// Opens the shop, and gives off bubbles.
class ShopButton : public SlidingPiece {
 public:
  explicit ShopButton(const ShopForm& form)
      : SlidingPiece({.x = form.buttonFrom}), form_(form), tap_(form.buttonTap) {}

  void create() override {
    SlidingPiece::create();
    if (!form_.exclamation.empty()) Exclamation::putOn(*this, form_.exclamation, -16);
  }
  void update() override {
    SlidingPiece::update();
    // `bubbleEvery` must not be zero. At 5, bubbles come on updates 5, 10, 15 and so on.
    if (++conteo_particula_ % form_.bubbleEvery == 0) {
      const double drift = random().real(form_.leastDrift, form_.mostDrift);
      spawnAs<Bubble>(form_.bubble, x, y + random().real(-15, 15), depth + 1, drift);
    }
    // The tap is polled even while a panel is open, and then ignored, so that a second panel is
    // not laid over the first.
    if (tap_.poll(*this) && !menuOf(*this).panelOpen()) openShop();
  }
  void drawOverlay(Canvas& canvas) override {
    canvas.draw(*this);
    Look icon = look();
    icon.y += 5;
    canvas.draw(form_.buttonPicture, icon);
  }

 private:
  void openShop() {
    RunMenu& menu = menuOf(*this);
    menu.openPanel(*this, form_.backdrop, form_.close, {});
    for (int gear = 0; gear < kGearCount; ++gear) makeCard(menu, gear);
    menu.onPanel(spawn(form_.arrow, 170, 240, -15)).xscale = -1;
    menu.onPanel(spawn(form_.arrow, 684, 240, -15));
    menu.onPanel(spawn(form_.strip, kStrip.left, kStrip.top, -11));
  }

  void makeCard(RunMenu& menu, int gear) {
    // Cards stand 225 apart from x = 203. Gears 0 to 2 lie at 203, 428 and 653, within the strip's
    // 81 to 774; gear 3 starts at 878, beyond its right edge.
    const Vec2 at{203 + 225.0 * gear, 268};
    const auto piece = [&](const std::string& kind, double below, double atDepth) -> Instance& {
      // Made as a `StripPiece`, so that it scrolls and is clipped with the rest of the card.
      return menu.onPanel(spawnAs<StripPiece>(kind, at.x, at.y + below, atDepth));
    };
    piece(form_.card, 0, -12);
    menu.onPanel(spawnAs<BuyButton>(form_.buy, at.x, at.y + 100, -15, gear, form_));
    Instance& window = piece(form_.window, -50, -15);
    window.setScale(form_.windowScale);
    window.alpha = form_.windowAlpha;
    menu.onPanel(spawnAs<Gear>(form_.item, at.x, at.y + form_.itemY, -16, form_.items.at(gear)))
        .setScale(form_.itemScale);
    if (form_.shine.empty()) return;
    Instance& shine = piece(form_.shine, -35, -16);
    shine.alpha = form_.shineAlpha;
    shine.animationSpeed = 2;
  }

  const ShopForm& form_;
  Tap tap_;
  int conteo_particula_ = 0;
};

}  // namespace

void addGearShop(Content& content, const ShopForm& form) {
  // The behaviour holds a reference to the form, as do the buttons made from it, so the form must
  // outlive them.
  content.addOverlayKind(form.button, "spr_run_shop", behaviour<ShopButton>(std::cref(form)));
  content.addOverlayKind(form.arrow, "spr_run_arrow", behaviour<ScrollArrow>());
  content.addOverlayKind(form.strip, "", behaviour<Strip>());
  addOverlayKinds(content, {{form.bubble, "spr_run_bubble"},
                            {form.exclamation, kExclamationPicture},
                            {form.backdrop, "spr_run_stall"},
                            {form.close, "spr_run_close"},
                            {form.card, "spr_run_card"},
                            {form.buy, form.buyPicture},
                            {form.window, "spr_run_window"},
                            {form.item, ""},
                            {form.shine, "spr_run_shine"}});
}

}  // namespace zorvi
