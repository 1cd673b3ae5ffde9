/*
 * Builds a run game's menu room from its form and runs the panels in it. `addRunMenu` registers
 * the kinds and places the controller, whose `create()` loads the record and spawns the tabs and
 * buttons. The shop and task buttons call `openPanel` and then add their own pieces with
 * `onPanel`. That one list of pieces tells whether a panel is open, what it covers and what
 * `closePanel` must destroy.
 */
#include "games/frame/menu.h"

#include "core/coins.h"
#include "core/navigation.h"
#include "core/text.h"
#include "games/frame/gear_shop.h"
#include "games/frame/mission_board.h"
#include "games/frame/pieces.h"

namespace zorvi {
namespace {

constexpr SlideFrom kFromLeft{.x = -100}, kFromRight{.x = 954};
// Lower depths lie in front. The controller draws the coins, so it lies before the panels, which
// begin at -10; the hint comes between them and the buttons at -3.
constexpr double kControllerDepth = -10000, kHintDepth = -5;

// The play or the house button. A press on the open panel does not go through to it.
class SideButton : public TapButton {
 public:
  using TapButton::TapButton;

  void update() override {
    const RunMenu* menu = first<RunMenu>();
    const auto onPanel = [&](const Touch& touch) {
      return touch.pressed && menu && menu->covers(touch.overlay);
    };
    // While a press lands on the panel the button still slides in, but its tap is not polled.
    std::ranges::any_of(input().touches(), onPanel) ? slide.step(*this) : TapButton::update();
  }
};

}  // namespace

void RunMenu::create() {
  scrRotarVentana(game(), Orientation::horizontal);
  random().reseed();
  // Must be filled before any piece calls `record()`, which dereferences the optional without a
  // check.
  record_.emplace(game(), *form.record);

  makeTab(form.upperTab, {0, 200});
  makeTab(form.lowerTab, {-20, 290});
  makeTab(form.upperTab, {854, 200});
  if (form.board) makeTab(form.lowerTab, {874, 290});
  spawn(form.play, 80, 200, -3);
  spawn(form.house, 44, 290, -3);
  spawn(form.shop.button, form.shop.buttonX, 195, -3);
  if (form.board) spawn(form.board->button, 810, 290, -3);
}

void RunMenu::makeTab(const std::string& kind, Vec2 at) {
  // The side follows from the place: 0 and -20 count as left, 854 and 874 as right. Right tabs are
  // mirrored and slide in from 954.
  const bool right = at.x > 0;
  spawnAs<SlidingPiece>(kind, at.x, at.y, -2, right ? kFromRight : kFromLeft).xscale = right ? -1 : 1;
}

// Does not close a panel that is already open, so callers check `panelOpen()` first. The opener is
// kept so that `panelCovers` can leave out the button whose panel this is.
void RunMenu::openPanel(const Instance& opener, const std::string& backdrop, const std::string& close,
                        const SlideFrom& from) {
  opener_ = opener;
  onPanel(spawnAs<SlidingPiece>(backdrop, 427, 240, -10, from));
  onPanel(spawnAs<TapButton>(close, 740, 60, -11, kBoxTap, from,
                             [](TapButton& button) { menuOf(button).closePanel(); }));
}

bool RunMenu::covers(Vec2 point) const {
  return std::ranges::any_of(panel_,
                             [&](const Handle<>& piece) { return piece->meets(Rect::around(point, 5)); });
}

void RunMenu::closePanel() {
  for (const Handle<>& piece : panel_) piece.destroy();
  // Emptying the list is what makes `panelOpen()` false. It also drops the handles, which `covers`
  // would otherwise go on dereferencing.
  panel_.clear();
}

void RunMenu::drawOverlay(Canvas& canvas) { drawCoins(game(), canvas); }

void addPlayButton(Content& content, const std::string& kind, const std::string& room, const SlideFrom& from,
                   Click click) {
  // The room's name is captured by value, because the callback runs long after this call has
  // returned.
  const auto play = [room](TapButton& button) { button.world().goTo(room); };
  content.addOverlayKind(kind, "spr_run_play", behaviour<SideButton>(TapForm{.click = click}, from, play));
}

void addHouseButton(Content& content, const std::string& kind, const SlideFrom& from) {
  const auto leave = [](TapButton& button) { goUpOneLevel(button.game()); };
  content.addOverlayKind(kind, "spr_run_house", behaviour<SideButton>(kCircleTap, from, leave));
}

void addRunMenu(Content& content, const MenuForm& form) {
  HintText::Kinds panels{form.shop.backdrop};
  if (form.board) panels.push_back(form.board->backdrop);

  content.addOverlayKind(form.controller, "", behaviour<RunMenu>(std::cref(form)));
  content.addOverlayKind(form.hint, "", behaviour<HintText>(form.hintRow, panels));
  content.addOverlayKind(form.upperTab, "spr_run_upperTab");
  content.addOverlayKind(form.lowerTab, "spr_run_lowerTab");
  addPlayButton(content, form.play, form.playRoom, kFromLeft, form.playClick);
  addHouseButton(content, form.house, kFromLeft);
  addGearShop(content, form.shop);
  if (form.board) addMissionBoard(content, *form.board);
  if (form.record) markRecordFile(content, *form.record);

  Room room{.name = form.room,
            .placements = {{"audio_juegos"},
                           {form.controller, 0, 0, kControllerDepth},
                           {form.hint, form.hintAt.x, form.hintAt.y, kHintDepth}}};
  room.placements.insert(room.placements.end(), form.scenery.begin(), form.scenery.end());
  content.addRoom(std::move(room));
}

}  // namespace zorvi
