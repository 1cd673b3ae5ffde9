/*
 * Shows a message in a box sized to its text and waits for a tap on its ticket. The box makes the
 * ticket on its first update and hands it a callback to confirm, which does what follows that
 * message and removes both. The welcome leads to the naming box, that one to the care box, and
 * that one to the tutorial hand; the notice of more levels leads nowhere.
 */
#include "core/message_box.h"

#include <array>

#include "core/inicial.h"
#include "core/tap_button.h"
#include "core/text.h"

namespace zorvi {
namespace {

// Indexed by the value of a Message, so the order here must follow that enum's.
constexpr std::array kRowOfMessage{TextRow::welcome, TextRow::naming, TextRow::care, TextRow::moreLevels};
constexpr Vec2 kChainPlace{240, 100};
constexpr double kChainDepthStep = 100;
constexpr double kWidthPerCharacter = 17, kBaseHeightScale = 0.25;
constexpr double kCornerInset = 10, kCornerScale = 0.5;
// How far the wooden frame reaches beyond the box.
constexpr Vec2 kFrameMargin{9, 8};

// A framed box that shows one language row until its ticket is tapped.
class obj_cuadrado_texto : public Instance {
 public:
  explicit obj_cuadrado_texto(Message message) : miTipo_(message) {}

  void create() override {
    lines_ = scrLimpiarTextoySaltos(inicial(*this).arrLenguaje[kRowOfMessage.at(std::size_t(miTipo_))]);
    // The scales are chosen to give a size in pixels: 20 characters make a box 340 wide whatever
    // the sprite's width. The height is a quarter of the sprite's plus one line spacing for each
    // break.
    xscale = lines_.miTamanhoMaxPalabra * kWidthPerCharacter / sprite()->width();
    yscale = kBaseHeightScale + lines_.misSaltosDeLinea() * kLineSpacing / sprite()->height();
  }

  void update() override {
    if (miTicket_) return;
    const auto confirm = [box = Handle<obj_cuadrado_texto>(this)](TapButton&) { box->confirm(); };
    miTicket_ = spawnAs<TapButton>("obj_ticket", x, y + height(), depth, kBoxTap, SlideFrom{}, confirm);
    // The box draws the ticket itself, last, so that it lies over the frame and the corners.
    miTicket_->drawsItself = false;
  }

  void drawOverlay(Canvas& canvas) override {
    const Sprite& frame = game().assets().sprite("spr_marco_cuadrado");
    canvas.draw(frame, {.x = x,
                        .y = y + height() / 2,
                        .xscale = (width() + 2 * kFrameMargin.x) / frame->width(),
                        .yscale = (height() + 2 * kFrameMargin.y) / frame->height()});
    canvas.draw(*this);
    MostrarTextosySaltos(game(), canvas, lines_, {x, y + kLineSpacing});
    // One corner picture serves all four by mirroring. Facing (1, 1) is the top left: a box 340
    // wide at x 240 puts it at 240 - 170 + 10 = 80.
    for (const Vec2 facing : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
      canvas.draw("spr_esquina_cuadrado", {.x = x - facing.x * (width() / 2 - kCornerInset),
                                           .y = y + height() / 2 - facing.y * (height() / 2 - kCornerInset),
                                           .scale = kCornerScale,
                                           .xscale = facing.x,
                                           .yscale = facing.y});
    }
    if (miTicket_) canvas.draw(*miTicket_);
  }

 private:
  void confirm() {
    switch (miTipo_) {
      case Message::welcome:
        openMessageBox(game(), Message::naming, kChainPlace, depth - kChainDepthStep);
        break;
      case Message::naming:
        // The prompt's answer goes to the controller whenever it comes, and the care box opens
        // without waiting for it.
        inicial(*this).askName();
        openMessageBox(game(), Message::care, kChainPlace, depth - kChainDepthStep);
        break;
      case Message::care:
        // The hook may be unset, and calling an empty function would throw.
        if (const auto& showHand = game().state<CoreHooks>().showTutorialHand) showHand(game());
        break;
      case Message::moreLevels:
        break;
    }
    // The ticket is an instance of its own, and would outlast the box if it were not destroyed
    // here.
    miTicket_.destroy();
    destroy();
  }

  Message miTipo_;
  LineList lines_;
  Handle<TapButton> miTicket_;
};

}  // namespace

void openMessageBox(Game& game, Message message, Vec2 at, double depth) {
  game.world().spawn<obj_cuadrado_texto>(at.x, at.y, depth, message);
}

bool messageBoxOpen(Game& game) { return game.world().all<obj_cuadrado_texto>().any(); }

void addMessageBox(Content& content) {
  content.addKinds({
      {"obj_cuadrado_texto", "", "spr_cuadrado_texto", behaviour<obj_cuadrado_texto>(), Space::overlay},
      {"obj_ticket", "", "spr_ticket", behaviour<TapButton>(), Space::overlay},
  });
}

}  // namespace zorvi
