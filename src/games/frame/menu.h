#pragma once

#include <optional>
#include <vector>

#include "games/frame/menu_form.h"

namespace zorvi {

// Adds a run game's menu room with all its kinds. The form must be a constant.
void addRunMenu(Content& content, const MenuForm& form);

// Add the button that starts a run, and the one that leads back to the games room.
void addPlayButton(Content& content, const std::string& kind, const std::string& room, const SlideFrom& from,
                   Click click = Click::onPress);
void addHouseButton(Content& content, const std::string& kind, const SlideFrom& from);

// A menu's controller: it makes the side buttons, holds the record, and keeps the pieces of the open panel.
class RunMenu : public Instance {
 public:
  explicit RunMenu(const MenuForm& form) : form(form) {}
  void create() override;
  void drawOverlay(Canvas& canvas) override;

  Record& record() { return *record_; }

  bool panelOpen() const { return !panel_.empty(); }
  // Whether a panel that another button opened lies over a button and what rides on it.
  bool panelCovers(const Instance& button) const { return panelOpen() && opener_.get() != &button; }
  // Whether a piece of the open panel lies at a point.
  bool covers(Vec2 point) const;
  // Makes an instance a piece of the open panel.
  template <class T>
  T& onPanel(T& piece) {
    panel_.emplace_back(piece);
    return piece;
  }
  // Opens the panel of a button, with its backdrop and close button.
  void openPanel(const Instance& opener, const std::string& backdrop, const std::string& close,
                 const SlideFrom& from);
  void closePanel();

  const MenuForm& form;

 private:
  void makeTab(const std::string& kind, Vec2 at);

  std::optional<Record> record_;
  std::vector<Handle<>> panel_;
  Handle<const Instance> opener_;
};

// The menu of the room that an instance is in.
inline RunMenu& menuOf(const Instance& piece) { return *piece.first<RunMenu>(); }

}  // namespace zorvi
