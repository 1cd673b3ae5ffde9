/*
 * Builds the menu room from the form's table and gives its pieces their behaviour. The chooser
 * keeps no stage of its own: it works on the reference that etapa() returns, so a turn takes
 * effect there at once. The arrows look the chooser up every frame, ask it for the stars of the
 * stage shown and tell it which way to turn. The title spawns its sparkles as separate pieces,
 * which remove themselves.
 */
#include "games/levels/level_menu.h"

#include "core/message_box.h"
#include "core/text.h"
#include "games/levels/easing_piece.h"
#include "games/levels/stages.h"

namespace zorvi {
namespace {

constexpr double kMenuDepth = -10, kArrowOffset = 105;
constexpr Vec2 kFromAbove{0, -300}, kFromLeft{-300, 0};
constexpr std::array<Vec2, 3> kStarSpots{{{-35, 35}, {35, 35}, {0, 27}}};
constexpr const char* kSparkleKind = "obj_j1_partMenu";

// Flies up and to the right from a title, and shrinks away.
class obj_j1_partMenu : public Instance {
 public:
  void create() override {
    rise_ = random().real(1, 3);
    drift_ = random().integer(3, 9);
  }
  void update() override {
    moveBy({drift_, -rise_});
    // From a scale of 1 the sparkle lasts about 25 frames, so a drift of 9 slows only to about 6.5
    // and one of 3 to about 0.5.
    drift_ = std::max(0.0, drift_ - 0.1);
    setScale(xscale - 0.04);
    if (atMost(xscale, 0)) destroy();
  }

 private:
  double rise_ = 0, drift_ = 0;
};

// Eases in from above, and gives off sparkles if it has a picture for them.
class Title : public EasingPiece {
 public:
  explicit Title(std::string sparkle) : EasingPiece(kFromAbove), sparkle_(std::move(sparkle)) {}

  void update() override {
    EasingPiece::update();
    // Two sparkles a frame, somewhere within the middle 70% of the title. The empty picture name
    // ends the loop before the first.
    for (int i = 0; i < 2 && !sparkle_.empty(); ++i) {
      const Vec2 spot{random().real(-0.35, 0.35) * width(), random().real(-0.35, 0.35) * height()};
      spawn<obj_j1_partMenu>(x + spot.x, y + spot.y, depth + 5).setSprite(sparkle_);
    }
  }

 private:
  std::string sparkle_;
};

// The stage number. It opens at the first stage not passed, and never shows one beyond that.
class StageChooser : public EasingPiece {
 public:
  explicit StageChooser(const StagesForm& form) : EasingPiece(kFromLeft), form_(form) {}

  void create() override {
    EasingPiece::create();
    // Reading the flag also clears it, so one request from the play room opens the box once and
    // not on every later visit.
    if (std::exchange(inicial(*this).*form_.noticeFlag, false)) {
      openMessageBox(game(), Message::moreLevels, form_.noticeAt, depth - 100);
    }
    stars_.emplace(game(), form_);
    // Overwrites the stage chosen before: with stages 1 to 5 passed, a player who went back to 2
    // finds 6 on the next visit.
    stage() = stars_->firstNotPassed();
  }
  void drawOverlay(Canvas& canvas) override {
    canvas.draw(*this);
    canvas.text(std::to_string(stage()),
                {.x = x, .y = y - (form_.showsStars ? 12 : 0), .font = Font::font1, .maxWidth = 90});
    for (int star = 0; form_.showsStars && star < int(kStarSpots.size()); ++star) {
      const Vec2 at = position() + kStarSpots.at(star);
      // The spots run left, right, middle, so two stars fill the sides and leave the middle one
      // empty.
      canvas.draw(star < valor() ? "spr_j1_estrella" : "spr_level_noStar", {.x = at.x, .y = at.y});
    }
  }

  // The stars of the stage shown.
  int valor() const { return stars_->of(stage()); }
  void turn(int by) {
    // Going on needs a star on the stage shown, going back stops at 1. At an unpassed stage 6 a
    // forward turn does nothing.
    if (by > 0 ? valor() > 0 : stage() > 1) stage() += by;
  }

 private:
  int& stage() const { return etapa(game(), form_); }

  const StagesForm& form_;
  std::optional<StageStars> stars_;
};

// Turns the chooser forward or, when mirrored, back. It is dim while the way forward is shut.
class StageArrow : public EasingPiece {
 public:
  explicit StageArrow(Click click)
      : EasingPiece(kFromLeft), tap_({.probe = TapForm::Probe::circle, .touches = 1, .click = click}) {}

  void update() override {
    EasingPiece::update();
    // Dereferenced without a test, so a room with arrows must hold a chooser too.
    StageChooser& chooser = *first<StageChooser>();
    if (tap_.poll(*this)) chooser.turn(xscale > 0 ? 1 : -1);
    // The sign of xscale tells the two arrows apart; the mirrored one keeps its opacity.
    if (xscale > 0) alpha = chooser.valor() > 0 ? 1 : 0.25;
  }

 private:
  Tap tap_;
};

}  // namespace

void addLevelMenu(Content& content, const LevelForm& form) {
  Room room{.name = form.menuRoom, .placements = form.scenery};
  const auto place = [&](const std::string& kind, Vec2 at, double xscale = 1) {
    room.placements.push_back({kind, at.x, at.y, kMenuDepth, xscale});
  };
  content.addOverlayKind(kSparkleKind, "", behaviour<obj_j1_partMenu>());
  content.addOverlayKind(form.title.kind, form.title.picture, behaviour<Title>(form.title.sparklePicture));
  // The more-levels notice takes the hint's place.
  content.addOverlayKind(form.hint, "",
                         behaviour<HintText>(form.hintRow, HintText::Kinds{"obj_cuadrado_texto"}));
  place("audio_juegos", {});
  place(form.title.kind, form.title.at);
  place(form.play.kind, form.play.at);
  place(form.menuHome.kind, form.menuHome.at);
  place(form.hint, form.hintAt);
  if (form.stages) {
    const StagesForm& stages = *form.stages;
    // Handed on by reference because etapa() finds the stage by the form's address: a copy would
    // get a stage of its own, apart from the play room's.
    content.addOverlayKind(stages.chooser, "spr_level_chooser", behaviour<StageChooser>(std::cref(stages)));
    content.addOverlayKind(stages.arrow, "spr_level_arrow", behaviour<StageArrow>(stages.arrowClick));
    place(stages.chooser, stages.at);
    place(stages.arrow, stages.at + Vec2{kArrowOffset, 0});
    place(stages.arrow, stages.at - Vec2{kArrowOffset, 0}, -1);
  }
  content.addRoom(std::move(room));
}

}  // namespace zorvi
