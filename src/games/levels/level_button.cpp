#include "games/levels/level_button.h"

#include "core/navigation.h"
#include "games/levels/easing_piece.h"
#include "games/levels/stages.h"

namespace zorvi {
namespace {

enum class Role : std::uint8_t { forward, restart, home };

// A button of the menu or of the level end; it acts by the room that it is in.
class LevelButton : public EasingPiece {
 public:
  LevelButton(const LevelForm& form, Role role) : EasingPiece({}), form_(form), role_(role) {}

  void create() override {
    const ButtonForm& own = ownForm();
    offset = own.offset;
    setScale(own.scale);
    tap_ = Tap({.probe = TapForm::Probe::circle, .touches = 1, .click = own.click});
    EasingPiece::create();
  }
  void update() override {
    EasingPiece::update();
    if (tap_.poll(*this)) act();
  }

 private:
  bool inMenu() const { return world().room() == form_.menuRoom; }

  const ButtonForm& ownForm() const {
    if (role_ == Role::restart) return form_.restart;
    if (role_ == Role::home) return inMenu() ? form_.menuHome : form_.home;
    return inMenu() ? form_.play : form_.next;
  }

  void act() {
    // A button that clicks at every press still has to say that it was the one hit.
    if (ownForm().click == Click::onAnyPress) audio().play("sound_click");
    if (role_ == Role::home) return goUpOneLevel(game());
    if (role_ == Role::forward && !inMenu() && form_.stages) ++etapa(game(), *form_.stages);
    world().goTo(form_.playRoom);
  }

  const LevelForm& form_;
  Role role_;
  Tap tap_;
};

}  // namespace

void addLevelButtons(Content& content, const LevelForm& form) {
  const auto add = [&](const ButtonForm& button, const char* picture, Role role) {
    content.addOverlayKind(button.kind, picture, behaviour<LevelButton>(std::cref(form), role));
  };
  add(form.play, "spr_level_play", Role::forward);
  add(form.menuHome, "spr_level_home", Role::home);
  add(form.next, form.stages ? "spr_level_play" : "spr_level_restart", Role::forward);
  add(form.restart, "spr_level_restart", Role::restart);
  add(form.home, "spr_level_home", Role::home);
}

}  // namespace zorvi
