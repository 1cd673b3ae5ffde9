/*
 * Wraps a room's placements with music and a controller, and runs that controller. Each frame it
 * checks the input gate, offers the touches to the controls and the pet in a fixed order, moves
 * the sway, and draws the HUD with the opening fade on top.
 */
#include "home/rooms/camara.h"

#include "core/coins.h"
#include "core/cover.h"
#include "core/inicial.h"
#include "core/level_up.h"
#include "core/message_box.h"
#include "core/music.h"
#include "core/navigation.h"
#include "core/settings.h"
#include "home/pet/pet.h"
#include "home/rooms/hud.h"
#include "home/rooms/tutorial.h"

namespace zorvi {
namespace {

constexpr double kSwaySpeed = 0.75, kSwayTurn = 0.01;
constexpr double kFadeStep = 0.02;

// The one home room with the games' music.
constexpr std::string_view kGamesRoom = "room_juegos";

// The black cover over the first home view of a run.
void drawFadeIn(obj_Inicial& start, const Canvas& canvas) {
  if (start.fadeOut) return;
  start.image_al -= kFadeStep;
  start.fadeOut = atMost(start.image_al, 0);
  drawCover(canvas, kPortrait, start.image_al);
}

}  // namespace

Room homeRoom(std::string name, std::vector<Placement> placements) {
  // Compares the name before it is moved from below.
  placements.insert(placements.begin(), {name == kGamesRoom ? "audio_juegos" : "audio_casa"});
  placements.push_back({"camara", kHomeMiddle, kHomeArea.centre().y, kHudDepth});
  return {
      .name = std::move(name), .placements = std::move(placements), .follows = "camara", .bounds = kHomeArea};
}

void camara::create() {
  scrRotarVentana(game(), Orientation::vertical);
  setUpTutorial(game());
  if (world().room() != kGamesRoom) keepHomeMusicPlaying(game());
  showBars(game());
  showCoinCounter(game());
}

void camara::beginFrame() {
  if (gateOpen()) routeTouches();
  // Runs after routing, so that controls still see what is held on the frame of the release, and
  // outside the gate, so that a hold ends even while a box is open.
  if (input().touch().released) letGo();
}

bool camara::gateOpen() {
  // Called before the other checks, so that the tutorial runs on every frame, even while a box or
  // the settings are open.
  const bool passesHand = guideTutorial(game());
  return passesHand && !messageBoxOpen(game()) && !settingsOpen(game());
}

void camara::routeTouches() {
  // The outer loop makes the order of TouchStep decide who gets a touch first, not the order of
  // creation. It ends at closet, so a step added after that one would not be routed.
  for (int index = 0; index <= int(TouchStep::closet); ++index) {
    const auto step = TouchStep(index);
    for (auto& control : all<HomeControl>()) {
      if (control.touchStep() == step) control.route(*this);
    }
    if (step != TouchStep::pet) continue;
    for (auto& pet : all<obj_monito>()) pet.reactToTouches(agarrado);
  }
}

void camara::update() {
  // The speed swings between about -0.75 and 0.75. From 0 the first turn of -0.05 takes 15 frames
  // to reach -0.75; after that each swing across takes about 150 frames at 0.01.
  if (atMost(velocidadx, -kSwaySpeed)) vectorx = kSwayTurn;
  if (atLeast(velocidadx, kSwaySpeed)) vectorx = -kSwayTurn;
  velocidadx += vectorx;
  x += velocidadx;
}

void camara::drawOverlay(Canvas& canvas) {
  drawCoinCounter(game(), canvas);
  drawBars(game(), canvas);
  drawGlowingFlyingCoins(game(), canvas);
  drawLevelUp(game(), canvas);
  drawFadeIn(inicial(*this), canvas);
}

}  // namespace zorvi
