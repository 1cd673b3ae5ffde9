/*
 * Builds the games room from a table of tiles and runs its touch handling and lighting. The
 * controller passes a press to the tiles, moves them with the finger, cancels the press once it
 * becomes a drag, and on release lets the tile still pressed open its menu. It also draws a sheet
 * of darkness with a hole at each torch.
 */
#include "home/rooms/games_room.h"

#include <array>

#include "core/slide_in.h"
#include "home/rooms/camara.h"

namespace zorvi {
namespace {

constexpr double kTileScale = 0.8, kPressedFactor = 0.9;
// The release circle is wider than the press circle, so that a finger that slips slightly off the
// tile's edge still counts as a tap.
constexpr double kPressRadius = 2, kReleaseRadius = 20, kDragDistance = 10;
constexpr double kLeft = 150, kRight = 330, kTileDepth = 0;
constexpr double kFromLeft = -300, kFromRight = 300;
constexpr double kDarkness = 0.8;
constexpr double kDarknessDensity = 0.25;  // its holes are soft, so few pixels serve

// One row makes one tile: its kind, picture, the room it opens, its resting place, and the
// sideways offset it starts from. An offset of 0 starts it in place.
struct Tile {
  const char *kind, *sprite, *menu;
  Vec2 place;
  double slide;
};

constexpr std::array<Tile, 8> kTiles{{
    {"object89", "spr_juegoBosque", "roomj0_menu", {kLeft, 206}, kFromLeft},
    {"object525", "spr_juegoVuelo", "roomj9_menu", {kRight, 206}, 0},
    {"object88", "spr_juegoEstacion", "roomj3_menu", {kLeft, 358}, kFromLeft},
    {"object86", "spr_juegoLadron", "roomj8_menu", {kRight, 358}, kFromRight},
    {"object91", "spr_juegoEscalera", "roomj4_menu", {kLeft, 510}, kFromLeft},
    {"object92", "spr_juegoDulces", "room_j6_menu", {kRight, 510}, kFromRight},
    {"object93", "spr_juegoArco", "room_j1_menu", {kLeft, 662}, kFromLeft},
    {"object90", "spr_juegoBurbujas", "roomj7_menu", {kRight, 662}, kFromRight},
}};

// A game's tile. It slides in sideways and opens the game's menu.
class obj_padreJuegos : public Instance {
 public:
  // Keeps a reference, so the row must outlive the tile; the rows of kTiles last for the whole
  // program.
  explicit obj_padreJuegos(const Tile& tile) : tile_(tile) {}

  void create() override {
    setScale(kTileScale);
    slide_.start(*this, {.x = x + tile_.slide, .divisor = 20});
  }
  void update() override { slide_.step(*this); }

  // Every tile is offered the press, and those the finger does not meet ignore it.
  void press(Vec2 point) {
    if (!meets(Circle{point, kPressRadius})) return;
    audio().play("sound_click");
    apretado = true;
    setScale(kTileScale * kPressedFactor);
  }
  // Harmless on a tile that is not pressed, so a drag can cancel all tiles without checking.
  void cancel() {
    apretado = false;
    setScale(kTileScale);
  }
  void release(Vec2 point) {
    if (!apretado) return;
    // Clears the press and restores full size first, so that the hit test below uses the unshrunk
    // tile.
    cancel();
    if (meets(Circle{point, kReleaseRadius})) world().goTo(tile_.menu);
  }

 private:
  const Tile& tile_;
  SlideIn slide_;
  bool apretado = false;
};

// A torch. Each starts on its own frame of the flame, so that they flicker out of step.
class object94 : public Instance {
 public:
  void create() override { img = random().integer(0, flameFrames() - 1); }
  void draw(Canvas& canvas) override {
    canvas.draw(*this);
    // The flame advances by one frame per draw and wraps to 0 after the last.
    img = (img + 1) % flameFrames();
    canvas.additive().draw("spr_resplandor", {.x = x, .y = y - 50});
    canvas.additive().draw("sprite348", {.x = x, .y = y, .frame = double(img)});
  }

 private:
  int flameFrames() const { return int(game().assets().sprite("sprite348")->frames.size()); }

  int img = 0;
};

// The games room's controller: tells taps on the tiles from drags of the list, and darkens the room around
// the torches.
class obj_control_juegos : public HomeControl {
 public:
  obj_control_juegos() : HomeControl(TouchStep::tiles) {}

  void create() override {
    surf = game().makeTarget(kHomeArea.width(), kHomeArea.height() + 1, kDarknessDensity);
  }

  void route(camara& /*home*/) override {
    const Touch& touch = input().touch();
    if (touch.pressed) {
      apretado = true;
      mouseY = mouseYinicial = touch.overlay.y;
      for (auto& tile : all<obj_padreJuegos>()) tile.press(touch.overlay);
    }
    // The flag limits scrolling to a finger whose press was routed here. One that went down while
    // the input gate was shut has no starting point to measure from.
    if (touch.held && apretado) scrollTo(touch.overlay.y);
    if (touch.released) {
      apretado = false;
      for (auto& tile : all<obj_padreJuegos>()) tile.release(touch.overlay);
    }
  }

  void draw(Canvas& canvas) override {
    // The sheet is rebuilt on each draw: filled with opaque black, then thinned where a glow is
    // subtracted above each torch. The strength of 0.8 is applied once, when the finished sheet is
    // drawn, so the holes keep their shape.
    const Canvas darkness = canvas.into(surf);
    darkness.clear(kBlack, 1);
    for (const auto& torch : all<object94>()) {
      darkness.blended(Blend::subtract).draw("sprite2", {.x = torch.x, .y = torch.y - 70, .yscale = 1.5});
    }
    canvas.draw(surf.sprite(), {.alpha = kDarkness});
  }

 private:
  void scrollTo(double fingerY) {
    // Measured from where the press began, while the tiles move by the step since the last frame.
    // With a press at 400, a move to 406 shifts them by 6 and is still a tap; 411 shifts them by 5
    // more and, at 11 from the start, cancels it. Moving back does not restore the press.
    const bool drag = std::abs(fingerY - mouseYinicial) >= kDragDistance;
    for (auto& tile : all<obj_padreJuegos>()) {
      tile.y += fingerY - mouseY;
      if (drag) tile.cancel();
    }
    mouseY = fingerY;
  }

  RenderTarget surf;
  bool apretado = false;
  double mouseY = 0, mouseYinicial = 0;
};

}  // namespace

void addGamesRoom(Content& content) {
  content.addKinds({
      {"obj_control_juegos", "", "", behaviour<obj_control_juegos>()},
      {"obj_fondoJuegos", "", "spr_fondoJuegos"},
      {"object94", "", "spr_antorcha", behaviour<object94>()},
      {"obj_padreJuegos"},
  });
  // The controller's darkness at 400 covers the background at 1000 but lies behind the torches at
  // 390, which stay bright.
  std::vector<Placement> placements{
      {"obj_control_juegos", 0, 0, 400},
      {"obj_fondoJuegos", 0, 0, 1000},
      {"object94", 98, 250, 390},
      {"object94", 522, 250, 390},
      {"object94", 98, 680, 390},
      {"object94", 522, 680, 390},
      {"object52", 192, 0, 200},
      {"obj_control_particulas"},
      {"obj_botonBack", 240, 796, kHudDepth},
  };
  for (const Tile& tile : kTiles) {
    // The row is passed by std::cref, so that each tile refers to the table itself and not to a
    // temporary copy.
    content.addKinds({{tile.kind, "obj_padreJuegos", tile.sprite, behaviour<obj_padreJuegos>(std::cref(tile)),
                       Space::overlay}});
    placements.push_back({tile.kind, tile.place.x, tile.place.y, kTileDepth});
  }
  content.addRoom(homeRoom("room_juegos", std::move(placements)));
}

}  // namespace zorvi
