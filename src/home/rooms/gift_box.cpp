/*
 * Plays the scene in which the pet arrives in a box, as a small state machine stepped once per
 * update. It waits, falls, then alternates between resting and shaking until enough taps are
 * counted, and opens. The pet is kept out of view until the opening, and the welcome message
 * follows the last frame.
 */
#include "home/rooms/gift_box.h"

#include "core/message_box.h"
#include "home/pet/pet.h"
#include "home/rooms/bedroom.h"
#include "home/rooms/doors.h"
#include "home/rooms/hand.h"

namespace zorvi {
namespace {

constexpr int kWaitFrames = 120;
constexpr int kTapsToOpen = 3;
constexpr double kThudFrom = 12, kThudUntil = 16;
constexpr double kPetFirstScale = 0.4, kPetGrowth = 0.04;
constexpr double kOutOfView = -1000;

// Falls into the bedroom, shakes at each of three taps, and opens on the pet.
class objI_caja : public Instance {
 public:
  void create() override {
    start("aparece", 0);
    setScale(0.8);
    alpha = 0;
    // Only x changes, so the pet keeps its height and needs just its x back when the box opens.
    // The room must already hold a pet.
    pet().x = kOutOfView;
    hand_ = objI_mano::show(game(), Space::room, {kOutOfView, y});
  }

  void update() override {
    switch (acto) {
      case Act::waiting:
        return wait();
      case Act::falling:
        return fall();
      case Act::shaking:
        return shake();
      case Act::opening:
        return open();
    }
  }

 private:
  enum class Act : std::uint8_t { waiting, falling, shaking, opening };

  void wait() {
    if (++conteo < kWaitFrames) return;
    acto = Act::falling;
    alpha = 1;
    animationSpeed = 5;
  }

  void fall() {
    if (frame() >= kThudFrom && frame() < kThudUntil) audio().playOnce("sound_cajaCaer");
    // Stays true once the animation is held, so the updates that follow keep looking for the first
    // tap.
    if (!stopsAtEnd(7)) return;
    hand_->moveTo(position() + Vec2{80, -200});
    takeTap();
  }

  void shake() {
    if (!stopsAtEnd(animationSpeed)) return;
    // Taps count only between shakes, since this line is reached once the shake has stopped. After
    // the third shake the count is 3, and the box opens without another tap.
    if (conteoGolpes < kTapsToOpen) return takeTap();
    acto = Act::opening;
    hand_->x = kOutOfView;
    audio().play("sound_vozmonito");
    audio().play("sound_abrirCaja");
    start("abre", 3);
    pet().x = kBedroomPetPlace.x;
    pet().setScale(kPetFirstScale);
  }

  void open() {
    // Grows from 0.4 by 0.04 per update, reaching 0.8 after about 10 updates; the minimum stops it
    // there while the animation plays on.
    pet().setScale(std::min(kPetScale, pet().xscale + kPetGrowth));
    if (!stopsAtEnd(animationSpeed)) return;
    hand_.destroy();
    // One step in front of the controls at -10000.
    openMessageBox(game(), Message::welcome, {240, 100}, -10001);
    destroy();
  }

  void takeTap() {
    // Reads the touch directly and not through the controller's gate, and in room coordinates,
    // since the box lies in the room.
    const Touch& touch = input().touch();
    if (!touch.pressed || !meets(touch.room)) return;
    audio().play("sound_vibra");
    ++conteoGolpes;
    acto = Act::shaking;
    start("vibra", 4);
  }

  void start(std::string_view animation, double speed) {
    skeleton().play(animation);
    animationSpeed = speed;
  }

  // Holds the animation on its last frame once it is within `margin` frames of its end, and says so.
  bool stopsAtEnd(double margin) {
    // The speed check keeps an animation that is already held from being held again; start() sets
    // it moving once more.
    if (animationSpeed > 0 && frame() >= frameCount() - margin) holdFrame(frameCount() - 1);
    return animationSpeed == 0;
  }

  obj_monito& pet() const { return *first<obj_monito>(); }

  Act acto = Act::waiting;
  int conteo = 0, conteoGolpes = 0;
  Handle<objI_mano> hand_;
};

}  // namespace

// Registers the kind only. The bedroom's own placements do not include a box, so it has to be
// created separately.
void addGiftBox(Content& content) {
  content.addKinds({{"objI_caja", "", "sprI_caja", behaviour<objI_caja>()}});
}

}  // namespace zorvi
