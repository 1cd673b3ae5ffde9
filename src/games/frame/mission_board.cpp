/*
 * Runs the mission board from the task button to the payouts. The button opens a panel with a slot
 * for each mission, and each slot spawns its icon, its marks and its gauge, which follow it while
 * it drops in. A gauge claims its mission's reward in the record, and the prize button watches the
 * same record until all the claims are in. Taking the prize starts new missions and closes the
 * board, so the next opening builds its slots anew.
 */
#include "games/frame/mission_board.h"

#include "core/coins.h"
#include "core/swing.h"
#include "games/frame/exclamation.h"
#include "games/frame/menu.h"
#include "games/frame/pieces.h"

namespace zorvi {
namespace {

constexpr int kMissionReward = 30, kPrize = 100;
// A gauge that is not done has a share below 1, so it shows frames 0 to 7.
constexpr int kGaugeSteps = 8;
constexpr double kSlotScale = 0.9;
constexpr double kColumnX = 630;
// What asks to be tapped wobbles five times a second, starting from rest.
constexpr Swing kWobble{.degreesPerFrame = 30, .fastest = 1, .phase = -30};

void pay(Game& game, int coins) {
  showTemporaryCoinCounter(game);
  payCoins(game, coins, {427, 240});
}

void drawNumber(const Canvas& canvas, const std::string& text, Vec2 at, double scale,
                Colour colour = kWhite) {
  canvas.text(text,
              {.x = at.x, .y = at.y, .font = Font::font1, .scale = scale, .colour = colour, .maxWidth = 50});
}

// "3 / 4", with `reach` from the slash to the middle of each number.
void drawShare(const Canvas& canvas, int part, int whole, Vec2 at, double reach, double scale) {
  // The numbers are placed by their distance from the slash, so the slash stays put however many
  // digits they have.
  drawNumber(canvas, std::to_string(part), {at.x - reach, at.y}, scale);
  drawNumber(canvas, "/", at, scale);
  drawNumber(canvas, std::to_string(whole), {at.x + reach, at.y}, scale);
}

// A picture that keeps to its slot while that drops in.
class SlotPiece : public Instance {
 public:
  explicit SlotPiece(Instance& slot) : slot_(slot) {}
  // Taken once, at creation, from where the slot is at that moment. The piece must therefore be
  // spawned at its offset from the slot's current place, as `MissionSlot` does.
  void create() override { below_ = y - slot_->y; }
  // Only the height follows; x stays as spawned, which suits slots that drop in from above.
  void update() override { y = slot_->y + below_; }

 private:
  Handle<> slot_;
  double below_ = 0;
};

// A mission's progress. Once the mission is done it is a check mark, and a tap on that claims the reward.
class Gauge : public SlotPiece {
 public:
  Gauge(Instance& slot, int number, const BoardForm& form)
      : SlotPiece(slot), number_(number), form_(form), tap_({.touches = 1, .click = form.gaugeClick}) {}

  void create() override {
    SlotPiece::create();
    const Record& record = menuOf(*this).record();
    // The cast keeps the fraction, which a division of whole numbers would cut to 0 until the
    // target is reached.
    const double share = double(record.progress(number_)) / record.target(number_);
    // Settled once, when the board opens. A claimed mission counts as done whatever its progress
    // says.
    done_ = share >= 1 || record.claimed(number_);
    if (done_) setSprite(form_.checkPicture);
    // A small start still shows: 1 of 10 gives a share of 0.1, which would round down to frame 0,
    // but gets frame 1. A share of 3 / 4 gives 8 * 0.75 = frame 6. The check mark uses frame 0.
    holdFrame(done_ ? 0 : share > 0 && share < 0.2 ? 1 : std::floor(kGaugeSteps * share));
  }
  void update() override {
    // Sets y afresh from the slot, so the bobbing added below does not pile up, and a claimed
    // gauge comes back to rest.
    SlotPiece::update();
    Record& record = menuOf(*this).record();
    if (!done_ || record.claimed(number_)) return;
    y += 2 * bob_.step();
    if (!tap_.poll(*this)) return;
    // Once the claim is recorded, the check above returns early on later updates, so the reward is
    // paid a single time.
    record.claim(number_);
    pay(game(), kMissionReward);
  }
  void drawOverlay(Canvas& canvas) override {
    const Record& record = menuOf(*this).record();
    Look shown = look();
    // Fades the check mark of a claimed mission, to tell it from one whose reward is still
    // waiting.
    if (record.claimed(number_)) shown.alpha = 0.45;
    canvas.draw(*this, shown);
    if (!done_)
      drawShare(canvas, record.progress(number_), record.target(number_), {x - 3, y - 13}, 32,
                0.4 * kSlotScale);
  }

 private:
  int number_;
  const BoardForm& form_;
  Tap tap_;
  Swing bob_ = kWobble;
  bool done_ = false;
};

// One of the four missions, with its icon, its gauge and, if it counts over all runs, a savings jar.
class MissionSlot : public SlidingPiece {
 public:
  MissionSlot(int number, const BoardForm& form) : SlidingPiece(kDropIn), number_(number), form_(form) {}

  void create() override {
    // Comes first, since the pieces spawned below take their places from the slot's x and y.
    SlidingPiece::create();
    setScale(kSlotScale);
    RunMenu& menu = menuOf(*this);
    const Mission& mission = menu.record().mission(number_);
    Instance& icon = carry(form_.icon, form_.iconOffset, -13, form_.iconScale);
    // The icon's kind has no picture of its own; the mission supplies it.
    icon.setSprite(mission.icon);
    if (!form_.iconMark.empty()) carry(form_.iconMark, form_.iconOffset, -14, 1);
    if (mission.counted == Counted::total) carry(form_.jar, form_.jarOffset, -14, form_.jarScale);
    // Made without `carry`, because a gauge also needs the mission's number and the form. It lies
    // at -12, between the slot at -11 and the icon at -13.
    menu.onPanel(spawnAs<Gauge>(form_.gauge, x + 120, y, -12, *this, number_, form_));
  }
  void drawOverlay(Canvas& canvas) override {
    canvas.draw(*this);
    canvas.draw("spr_run_coin", {.x = x + form_.coinX, .y = y + 1});
    drawNumber(canvas, std::to_string(kMissionReward), {x + form_.rewardX, y}, 0.4, kYellow);
  }

 private:
  // Spawns a piece at an offset from the slot and puts it on the panel, so that it goes when the
  // board closes. The reference lets the caller set its picture.
  Instance& carry(const std::string& kind, Vec2 offset, double atDepth, double scale) {
    Instance& piece =
        menuOf(*this).onPanel(spawnAs<SlotPiece>(kind, x + offset.x, y + offset.y, atDepth, *this));
    piece.setScale(scale);
    return piece;
  }

  int number_;
  const BoardForm& form_;
};

// The pile of coins that shows what the prize is worth.
class PrizePile : public SlidingPiece {
 public:
  PrizePile() : SlidingPiece(kDropIn) {}
  void drawOverlay(Canvas& canvas) override {
    canvas.draw(*this);
    drawNumber(canvas, std::to_string(kPrize), {x + 10, y + 50}, 0.5, kYellow);
  }
};

// The prize for all four missions. It counts the claims, then shakes until it is taken.
class PrizeButton : public SlidingPiece {
 public:
  explicit PrizeButton(const BoardForm& form)
      : SlidingPiece(kDropIn), form_(form), tap_({.touches = 1, .click = form.prizeClick}) {}

  void update() override {
    SlidingPiece::update();
    RunMenu& menu = menuOf(*this);
    // Asked in every update, so the button turns into a check mark while the board is still open,
    // as soon as the last reward is claimed.
    if (!menu.record().prizeDue()) return;
    setSprite(form_.checkPicture);
    x += 2 * shake_.step();
    if (!tap_.poll(*this)) return;
    menu.record().startNewMissions();
    // The gauges on show were set up for the old missions, so the board has to go. This destroys
    // the button itself too, yet the next line still uses its `game()`: `destroy()` must not free
    // an instance at once.
    menu.closePanel();
    pay(game(), kPrize);
  }
  void drawOverlay(Canvas& canvas) override {
    canvas.draw(*this);
    const Record& record = menuOf(*this).record();
    // With three rewards claimed this reads "3 / 4". It vanishes when the prize falls due and the
    // check mark takes over.
    if (!record.prizeDue()) drawShare(canvas, record.claimedCount(), kMissionSlots, position(), 20, 0.5);
  }

 private:
  const BoardForm& form_;
  Tap tap_;
  Swing shake_ = kWobble;
};

// Opens the board, and bobs until it first has.
class TaskButton : public SlidingPiece {
 public:
  explicit TaskButton(const BoardForm& form) : SlidingPiece({.x = form.buttonFrom}), form_(form) {}

  void create() override {
    SlidingPiece::create();
    Exclamation::putOn(*this, form_.exclamation, form_.exclamationOffset, form_.exclamationAhead);
  }
  void update() override {
    SlidingPiece::update();
    if (!yaseclico_) y += bob_.step();
    // As with the shop button, the tap is polled first and dropped if a panel is already open.
    if (tap_.poll(*this) && !menuOf(*this).panelOpen()) openBoard();
  }

 private:
  void openBoard() {
    // Not reset here, so the bobbing stays off for as long as this button exists.
    yaseclico_ = true;
    RunMenu& menu = menuOf(*this);
    // Comes before the other pieces, since it also records which button opened the panel.
    menu.openPanel(*this, form_.backdrop, form_.close, kDropIn);
    for (int slot = 0; slot < kMissionSlots; ++slot) {
      // Slots stand 88 apart, at y = 142, 230, 318 and 406. The loop's number is also the
      // mission's number in the record.
      menu.onPanel(spawnAs<MissionSlot>(form_.slot, form_.slotX, 142 + 88 * slot, -11, slot, form_));
    }
    menu.onPanel(spawnAs<SlidingPiece>(form_.column, kColumnX, 270, -11, kDropIn));
    menu.onPanel(spawnAs<PrizePile>(form_.pile, kColumnX, 240, -12));
    menu.onPanel(spawnAs<SlidingPiece>(form_.shine, kColumnX, 240, -12, kDropIn));
    menu.onPanel(spawnAs<PrizeButton>(form_.prize, kColumnX, form_.prizeY, -12, form_));
  }

  const BoardForm& form_;
  Tap tap_;
  Swing bob_ = kWobble;
  bool yaseclico_ = false;
};

}  // namespace

void addMissionBoard(Content& content, const BoardForm& form) {
  // The button and the pieces it spawns keep references to the form, so it must outlive them. The
  // kinds below get just a name and a picture, as `spawnAs` chooses their type.
  content.addOverlayKind(form.button, "spr_run_task", behaviour<TaskButton>(std::cref(form)));
  addOverlayKinds(content, {{form.exclamation, kExclamationPicture},
                            {form.backdrop, "spr_run_board"},
                            {form.close, "spr_run_close"},
                            {form.slot, "spr_run_slot"},
                            {form.icon, ""},
                            {form.iconMark, form.iconMarkPicture},
                            {form.gauge, "spr_run_gauge"},
                            {form.jar, "spr_run_jar"},
                            {form.column, "spr_run_column"},
                            {form.pile, "spr_run_pile"},
                            {form.shine, "spr_run_shine"},
                            {form.prize, form.prizePicture}});
}

}  // namespace zorvi
