#include "drive/monkey.h"

namespace zorvi {
namespace {

constexpr int kFramesPerBackKey = 900;
constexpr int kFramesPerFirstFinger = 8, kFramesPerOtherFinger = 100;
// How often another finger lands in the very frame and spot that one lifts from.
constexpr int kLiftsPerHandOver = 3;
constexpr std::array kNames{"Mo",       "",      "a=b;[c] \"d\"",
                            "ゾルヴィ", "زورفي", "a name that is far too long to keep"};

}  // namespace

// Often on something that can be seen, so that small buttons get their share.
Vec2 Monkey::somewhere() {
  const World& world = game_.world();
  const Rect screen = Rect::sized(0, 0, world.overlay().width, world.overlay().height);
  std::vector<Vec2> points;
  if (chance(2)) {
    for (const Instance& instance : world.all()) {
      if (instance.shape().empty()) continue;
      const Vec2 point = world.onScreen(instance, instance.bounds().centre());
      if (screen.contains(point)) points.push_back(point);
    }
  }
  if (!points.empty()) return random_.pick(points);
  return {random_.real(0, screen.right), random_.real(0, screen.bottom)};
}

// Gives a finger that is off the screen a tap or a drag from a point.
void Monkey::land(int touch, Vec2 point) {
  Finger& finger = fingers_[touch];
  const bool tap = !chance(3);
  finger.framesLeft = tap ? random_.integer(1, 4) : random_.integer(6, 60);
  finger.point = point;
  finger.step = tap || chance(4) ? Vec2{} : (somewhere() - finger.point) / finger.framesLeft;
  Hand(game_.input()).down(finger.point, touch);
}

// True when the finger lifts in this frame.
bool Monkey::moveFinger(int touch) {
  Hand hand(game_.input());
  Finger& finger = fingers_[touch];
  if (finger.framesLeft > 0) {
    if (--finger.framesLeft == 0) {
      hand.up(touch);
      return true;
    }
    finger.point = finger.point + finger.step;
    hand.move(finger.point, touch);
    return false;
  }
  if (chance(touch == 0 ? kFramesPerFirstFinger : kFramesPerOtherFinger)) land(touch, somewhere());
  return false;
}

void Monkey::act() {
  TextPrompt& prompt = game_.device().prompt;
  if (prompt.isOpen() && chance(20)) chance(4) ? prompt.cancel() : prompt.answer(random_.pick(kNames));
  if (chance(kFramesPerBackKey)) {
    game_.input().keyDown(Key::back);
    game_.input().keyUp(Key::back);
  }
  std::array<bool, kTouches> lifted{};
  for (int touch = 0; touch < kTouches; ++touch) lifted.at(touch) = moveFinger(touch);
  for (int from = 0; from < kTouches; ++from) {
    if (!lifted.at(from) || !chance(kLiftsPerHandOver)) continue;
    std::vector<int> free;
    for (int touch = 0; touch < kTouches; ++touch) {
      if (fingers_.at(touch).framesLeft == 0 && !lifted.at(touch)) free.push_back(touch);
    }
    if (!free.empty()) land(random_.pick(free), fingers_.at(from).point);
  }
}

}  // namespace zorvi
