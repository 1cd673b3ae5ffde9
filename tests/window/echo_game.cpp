// A game in the real window that prints what it hears. The space key opens the prompt; L turns the screen.
#include <cmath>
#include <iostream>

#include "platform/desktop/play.h"

namespace zorvi {
namespace {

class Echo : public Instance {
 public:
  void update() override {
    const Touch& touch = input().touch();
    const auto tens = [](double value) { return std::lround(value / 10) * 10; };
    if (touch.pressed) say("down ", tens(touch.overlay.x), ' ', tens(touch.overlay.y));
    if (touch.released) say("up ", tens(touch.overlay.x), ' ', tens(touch.overlay.y));
    if (input().wheel() != 0) say("wheel ", input().wheel());
    if (input().key(Key::back).pressed) say("back");
    if (input().key(Key::space).pressed) {
      game().device().prompt.open("Name", "Zorvi");
      say("asking");
    }
    if (input().key(letterKey('L')).pressed) {
      game().device().GirarLandscape();
      world().setOverlay(kLandscape);
    }
  }
  void promptAnswered(const PromptAnswer& answer) override { say("answer ", answer.text); }
  void create() override {
    // Each kind of sound goes through the mixer.
    audio().play("sound_click");
    audio().setPosition(audio().loop("sound_musica_casa"), 3);
  }

 private:
  static void say(const auto&... words) { (std::cout << ... << words) << std::endl; }
};

}  // namespace
}  // namespace zorvi

int main(int, char** argv) {
  using namespace zorvi;
  playInWindow({.saves = argv[1], .developer = true},
               {.kinds = {{.name = "echo", .behaviour = behaviour<Echo>()}},
                .rooms = {{.name = "room", .placements = {{"echo"}}}},
                .firstRoom = "room"});
}
