// The witch and what bubbles and smokes around her. None of it takes part in the rules.
#pragma once

#include "platform/game.h"

namespace zorvi::candy {

// The cauldron standing on a point, with the witch at its right and her spoon in the soup.
std::vector<Placement> witchAtCauldron(Vec2 foot);

// The witch, who throws powder when a special is made and laughs when one is fired.
class obj6_bruja : public Instance {
 public:
  void create() override;
  void update() override;

  // Starts a throw if she is idle or, for a grand special, laughing.
  void throwPowder(bool grand);
  // Starts a laugh if she is idle.
  void laugh();

 private:
  void start(std::string_view animation);

  bool tiroPolvos_ = false;
  bool seRio_ = false;
};

// The green flash of the powder. It rests on its last frame, which is empty.
class obj6_explosion : public Instance {
 public:
  void create() override;
  void draw(Canvas& canvas) override;
  void restart();
};

// A puff of the smoke that lifts as a stage opens. The controller draws it, through `drawSmoke`.
class obj6_humo : public Instance {
 public:
  void create() override;
  void update() override;

 private:
  double vly_ = 0;
  double xMax_ = 0;
};

// Draws every smoke puff, then the lantern's light on each.
void drawSmoke(const World& world, const Canvas& canvas);

// The soup, with ripples sliding through it.
class obj6_Sopa : public Instance {
 public:
  void create() override;
  void draw(Canvas& canvas) override;

 private:
  RenderTarget surf_;      // the finished soup
  RenderTarget surf_app_;  // the soup's own picture
  RenderTarget surf_tex_;  // the moving water
  int conteoAgua_ = 0;
};

}  // namespace zorvi::candy
