/*
 * Runs the settings panel as loose overlay instances with no owner object. crearConfig spawns the
 * backdrop, the close button and two slots; a tap on the language slot swaps the slots for a list,
 * and a tap on a list entry sets the language and builds the panel anew. The backdrop doubles as
 * the open flag: settingsOpen looks for it, so it must be created and destroyed with the rest. The
 * name and language live in the shared obj_Inicial, which the slots read again at each draw.
 */
#include "core/settings.h"

#include "core/inicial.h"
#include "core/message_box.h"
#include "core/tap_button.h"
#include "core/text.h"

namespace zorvi {
namespace {

constexpr Vec2 kBackdropPlace{32, 180}, kClosePlace{424, 180};
constexpr Vec2 kFirstSlot{240, 240};
constexpr double kSlotSpacing = 60, kIconOffset = 140, kLabelDrop = 5, kLabelWidth = 244;
constexpr double kColumnSpacing = 120, kEntryXScale = 0.33, kEntryTextSize = 13;
constexpr std::size_t kEntriesPerColumn = 8;

// Declared ahead because the button and the slots call it, while its body needs the slot class
// complete.
void crearConfig(const Instance& opener);

// Works from any part, since it finds the others by kind. A new kind of panel part must be added
// to this list, or it stays on screen after closing.
void closePanel(const Instance& part) {
  for (const std::string_view kind : {"objConfig_slot", "objConfig_fondo", "objConfig_salir"}) {
    part.all(kind).destroy();
  }
}

// The settings button. It waits while the tutorial has the player's attention.
class objConfig_boton : public Instance {
 public:
  void update() override {
    // Passed as both `usable` and `open`: a message box or the tutorial's hand blocks new presses,
    // and also voids a press begun before it appeared, though the release still restores the
    // button's size.
    const bool free = all("objI_mano").empty() && !messageBoxOpen(game());
    if (tap_.poll(*this, free, free)) crearConfig(*this);
  }

 private:
  Tap tap_;
};

// The close button, which shares its press with no other control.
class objConfig_salir : public Instance {
 public:
  void update() override {
    bool& clickado = inicial(*this).clickado;
    // Read before the poll so that the frame in which the press begins can be told apart. On that
    // frame the shared flag goes up; while it is up, this button takes no new press. Nothing in
    // this class lowers it again.
    const bool wasPressed = tap_.pressed();
    if (tap_.poll(*this, true, !clickado)) closePanel(*this);
    if (tap_.pressed() && !wasPressed) clickado = true;
  }

 private:
  Tap tap_{kFirstTouchBoxTap};
};

// A slot of the panel: the name, the language, or one entry of the language list.
class objConfig_slot : public Instance {
 public:
  enum class Type : std::uint8_t { name, language, entry };

  explicit objConfig_slot(Type type, std::size_t language = 0) : tipo_(type), miIdioma_(language) {}

  void create() override {
    if (tipo_ == Type::entry) xscale = kEntryXScale;
  }

  void update() override {
    if (!tap_.poll(*this)) return;
    switch (tipo_) {
      case Type::name:
        return inicial(*this).askName();
      case Type::language:
        return openList();
      case Type::entry:
        // The order matters: the language is set first, then the old panel goes, because
        // crearConfig does nothing while a backdrop exists. This slot is itself among the
        // destroyed, yet still serves as the opener, so the new panel takes the entry's depth.
        inicial(*this).chooseLanguage(kLanguageCodes.at(miIdioma_));
        closePanel(*this);
        return crearConfig(*this);
    }
  }

  void drawOverlay(Canvas& canvas) override {
    canvas.draw(*this);
    const obj_Inicial& player = inicial(*this);
    switch (tipo_) {
      case Type::name: {
        const std::string name = player.saves.nombre();
        return drawLabel(canvas, "spr_config6",
                         name == kUnnamed ? player.arrLenguaje[TextRow::nickname] : name);
      }
      case Type::language:
        return drawLabel(canvas, "spr_config5", player.arrLenguaje[TextRow::language]);
      case Type::entry:
        // Dividing by the entry's resting scale keeps the text at 13 when untouched; under a
        // finger xscale is 0.264 and the text 10.4.
        return scrTexto(game(), canvas, player.arrLenguaje.in(miIdioma_, TextRow::ownName),
                        {.x = x, .y = y, .size = kEntryTextSize * xscale / kEntryXScale});
    }
  }

 private:
  // Removes the slots, this one included, but leaves the backdrop and close button, so the panel
  // still counts as open. Entries fill columns of eight from the top: entry 9 gets column 1, row
  // 1, and stands at x 240, y 300.
  void openList() const {
    all<objConfig_slot>().destroy();
    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
      const std::size_t column = i / kEntriesPerColumn, row = i % kEntriesPerColumn;
      spawn<objConfig_slot>(kColumnSpacing * double(column + 1), kFirstSlot.y + kSlotSpacing * double(row),
                            depth - 1, Type::entry, i);
    }
  }

  // Every measure but the label's drop follows the slot's scale, so the icon and label shrink with
  // a pressed slot: at 0.8 the icon sits 112 px to the left instead of 140 and the text size is 20
  // instead of 25.
  void drawLabel(const Canvas& canvas, SpriteRef icon, std::string_view label) const {
    canvas.draw(icon, {.x = x - kIconOffset * xscale, .y = y, .xscale = xscale, .yscale = yscale});
    scrTexto(game(), canvas, label,
             {.x = x, .y = y + kLabelDrop, .size = kTextSize * xscale, .maxWidth = kLabelWidth * xscale});
  }

  Type tipo_;
  std::size_t miIdioma_;
  Tap tap_{{.click = Click::never}};
};

// Opens the panel at its opener's depth, unless it is open.
void crearConfig(const Instance& opener) {
  if (settingsOpen(opener.game())) return;
  const double front = opener.depth - 1;
  opener.spawn("objConfig_fondo", kBackdropPlace.x, kBackdropPlace.y, opener.depth);
  opener.spawn<objConfig_salir>(kClosePlace.x, kClosePlace.y, front);
  opener.spawn<objConfig_slot>(kFirstSlot.x, kFirstSlot.y, front, objConfig_slot::Type::name);
  opener.spawn<objConfig_slot>(kFirstSlot.x, kFirstSlot.y + kSlotSpacing, front,
                               objConfig_slot::Type::language);
}

}  // namespace

bool settingsOpen(Game& game) { return game.world().all("objConfig_fondo").any(); }

void addSettings(Content& content) {
  // The kind names must match the strings that closePanel, crearConfig and settingsOpen use.
  content.addKinds({
      {"objConfig_boton", "", "spr_config1", behaviour<objConfig_boton>(), Space::overlay},
      {"objConfig_fondo", "", "spr_config2", {}, Space::overlay},
      {"objConfig_salir", "", "spr_config3", behaviour<objConfig_salir>(), Space::overlay},
      {"objConfig_slot", "", "spr_config4", behaviour<objConfig_slot>(), Space::overlay},
  });
}

}  // namespace zorvi
