/*
 * Sets up the menu room, where one creator piece spawns the hall picture, lamp, sign and buttons
 * and then ties some of them to the swaying hall. The buttons stay out of that and slide in from
 * the right. The chandelier and its light are kinds that addHall() registers, so the content needs
 * both calls.
 */
#include "games/stairs/menu.h"

#include "core/swaying_scenery.h"
#include "core/text.h"
#include "games/frame/menu.h"
#include "games/frame/pieces.h"

namespace zorvi::stairs {
namespace {

constexpr SlideFrom kFromRight{.x = 1000};
constexpr double kLampOffset = -90;

// Makes the menu, and keeps the chandelier and the sign with the swaying hall.
class obj4_creadormenu : public Instance {
 public:
  void create() override {
    hall_ = make("obj4_fondomenu", {240, 427}, 0, 1.15);
    chandelier_ = make("obj4_candelabro", {180, 20}, -4);
    light_ = make("obj4_luz", {180, 25}, -4, 2);
    make("obj4_botonplay", {418, 427}, -3);
    make("obj4_botonhouse", {418, 527}, -3);
    sign_ = make("obj4_cartel", {240, 700}, -3, 0.8);
  }
  void endFrame() override {
    // Replaces the x given in create(): with the hall at 240 both stand at 150. Only x is copied,
    // so the heights stay as they were set.
    chandelier_->x = light_->x = hall_->x + kLampOffset;
    sign_->x = hall_->x;
  }

 private:
  Instance& make(std::string_view kind, Vec2 at, double atDepth, double scale = 1) {
    Instance& piece = spawn(kind, at.x, at.y, atDepth);
    piece.setScale(scale);
    return piece;
  }

  // Kept for endFrame(), which moves the pieces on every frame.
  Handle<> hall_, chandelier_, light_, sign_;
};

}  // namespace

void addMenu(Content& content) {
  content.addKinds({
      {"obj4_creadormenu", "", "", behaviour<obj4_creadormenu>()},
      {"obj4_fondomenu", "", "spr_j4_fondomenu", behaviour<SwayingScenery>()},
  });
  content.addOverlayKind("obj4_cartel", "spr_j4_cartel");
  content.addOverlayKind("obj4_texto", "", behaviour<HintText>(TextRow::stairsHint));
  addPlayButton(content, "obj4_botonplay", "roomj4_juego", kFromRight);
  addHouseButton(content, "obj4_botonhouse", kFromRight);
  content.addRoom({"roomj4_menu", {{"audio_juegos"}, {"obj4_creadormenu"}, {"obj4_texto", 240, 800, -5}}});
}

}  // namespace zorvi::stairs
