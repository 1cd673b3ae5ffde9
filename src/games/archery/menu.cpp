#include "games/archery/menu.h"

#include "core/cover.h"
#include "core/navigation.h"
#include "core/swaying_scenery.h"
#include "core/tap_button.h"
#include "games/levels/easing_piece.h"

namespace zorvi::archery {
namespace {

constexpr Vec2 kFromRight{300, 0};
constexpr double kShowPose = 90;

// Turns the screen, and brings the menu out of black.
class obj_j1_Control_menu : public Instance {
 public:
  void create() override { scrRotarVentana(game(), Orientation::horizontal); }
  void drawOverlay(Canvas& canvas) override {
    alpha = std::max(0.0, alpha - 0.01);
    drawCover(canvas, kLandscape, alpha);
  }
};

// A fine bow on show.
class obj1_comprarArco : public EasingPiece {
 public:
  obj1_comprarArco() : EasingPiece(kFromRight) {}
  void create() override {
    EasingPiece::create();
    skeleton().setSkin("skins");
    skeleton().setAttachment("arco", "arco3");
    holdFrame(kShowPose);
  }
};

// The stump under that bow. It gives under a finger, but bows are not for sale.
class obj_j1_comprar : public EasingPiece {
 public:
  obj_j1_comprar() : EasingPiece(kFromRight) {}
  void update() override {
    EasingPiece::update();
    tap_.poll(*this);
  }

 private:
  Tap tap_{{.probe = TapForm::Probe::circle, .touches = 1, .click = Click::never}};
};

}  // namespace

void addMenuScenery(Content& content) {
  content.addOverlayKind("obj_j1_Control_menu", "", behaviour<obj_j1_Control_menu>());
  content.addOverlayKind("obj_j1_fondoMenu", "spr_j1_fondoMenu", behaviour<SwayingScenery>());
  content.addOverlayKind("obj1_comprarArco", "spr_j1_arco", behaviour<obj1_comprarArco>());
  content.addOverlayKind("obj_j1_comprar", "spr_j1_comprar", behaviour<obj_j1_comprar>());
}

}  // namespace zorvi::archery
