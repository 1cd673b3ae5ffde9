// The animated pieces of the thief game's menu and coin screen.
#pragma once

#include "platform/game.h"

namespace zorvi::thief {

// The owl of the menu: it rolls in on its cart, then idles.
class obj8_buho : public Instance {
 public:
  void create() override;
  void update() override;

 private:
  double pelicula_ = 0;
};

// The thief as the menu shows him, on tiptoe under the lamp.
class obj8_ladronmenu : public Instance {
 public:
  void create() override { skeleton().play("acechando"); }
};

// The caught banner: it plays once, and holds its last frame.
class obj8_busted : public Instance {
 public:
  void create() override;
  void update() override;
  void drawOverlay(Canvas& canvas) override;

 private:
  int peliculabusted = 0;
};

}  // namespace zorvi::thief
