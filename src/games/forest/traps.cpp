/*
 * Drives the traps from one table, which holds the dust, shake and sound of each kind. A trap
 * compares its animation frame with the table in every update, and remembers which blows it has
 * already answered, so that each is answered once a cycle. Dust and sound are the trap's own work,
 * while the shake waits for the camera to ask. Passing is counted by a separate line that the trap
 * lays when it is created.
 */
#include "games/forest/traps.h"

#include <optional>
#include <vector>

#include "games/forest/puffs.h"

namespace zorvi::forest {

// Frames are those of the trap's animation.
struct TrapForm {
  struct Dust {
    Puff size;
    Vec2 offset;
  };

  double animationSpeed = 6;
  // Added to the trap's y to place its line, so a negative value puts the line above it.
  double lineBelow = 0;
  // At each of these frames the whole dust list is thrown. There may be two at most, as dusted_
  // has two places.
  std::vector<double> dustFrames;
  std::vector<Dust> dust;
  double rearmedBelow = 0;  // dust and shake are ready again below this frame
  std::optional<double> shakeFrame;
  const char* sound = "";
  std::vector<int> soundCounts;  // game frames into the cycle; none for a sound that is kept going
};

namespace {

using enum Puff;

constexpr double kHeardWithin = 1000, kSilentFrom = 500;
constexpr int kUncountedFrames = 5;  // at the end of a cycle
// From this frame until its cycle starts again, the press can be touched without harm.
constexpr double kPressHarmlessFrom = 60;

// By TrapKind.
const std::array<TrapForm, kTrapCounters.size()> kTraps{{
    {.animationSpeed = 5,
     .dustFrames = {22, 68},
     .dust = {{large, {0, -50}}, {medium, {0, -50}}, {small, {0, -50}}},
     .rearmedBelow = 20,
     .sound = "sound_j0_bola",
     .soundCounts = {22, 100}},
    {.lineBelow = -200,
     .dustFrames = {27},
     .dust = {{medium, {0, -100}}, {medium, {3, -100}}},
     .rearmedBelow = 10,
     .shakeFrame = 27,
     .sound = "sound_j0_espatula",
     .soundCounts = {40}},
    {.sound = "sound_j0_cierracircular"},
    {.lineBelow = 500, .sound = "sound_j0_cierracircular"},
    {.dustFrames = {70},
     .dust = {{large, {300, 0}}, {medium, {298, 0}}, {small, {301, 0}}},
     .rearmedBelow = 30,
     .shakeFrame = 70,
     .sound = "sound_j0_prensa",
     .soundCounts = {80}},
    {.dustFrames = {40},
     .dust = {{medium, {-100, -56}},
              {medium, {-50, -56}},
              {medium, {0, -56}},
              {medium, {50, -56}},
              {medium, {100, -56}}},
     .rearmedBelow = 30,
     .shakeFrame = 30,
     .sound = "sound_j0_prensa",
     .soundCounts = {30}},
}};

// The one trap that is harmless for a part of its cycle.
class obj0_prensa_metalica : public Trap {
 public:
  obj0_prensa_metalica() : Trap(TrapKind::press) {}
  bool lethal() const override { return below(frame(), kPressHarmlessFrom); }
};

}  // namespace

// The table has no names in it, so its order must stay that of TrapKind.
const TrapForm& Trap::form() const { return kTraps.at(int(kind)); }

void Trap::create() {
  animationSpeed = form().animationSpeed;
  spawn<obj0_linea>(x, y + form().lineBelow, depth, kind);
}

void Trap::update() {
  throwDust();
  sonidos_j0();
}

void Trap::throwDust() {
  if (below(frame(), form().rearmedBelow)) dusted_ = {};
  for (std::size_t blow = 0; blow < form().dustFrames.size(); ++blow) {
    // The frame is tested first, so the flag is set only once the blow has come. A ball throws
    // dust on reaching 22 and again on reaching 68; below 20 both flags are cleared for the next
    // cycle.
    if (below(frame(), form().dustFrames[blow]) || std::exchange(dusted_.at(blow), true)) continue;
    for (const auto& [size, offset] : form().dust) throwPuff(world(), size, position() + offset);
  }
}

bool Trap::shakesNow() {
  if (below(frame(), form().rearmedBelow)) shaken_ = false;
  // A kind with no shakeFrame returns false here. The flag is set by the asking, so a second
  // caller in the same cycle would get false.
  return form().shakeFrame && atLeast(frame(), *form().shakeFrame) && !std::exchange(shaken_, true);
}

// Starts the trap's sound on its count, and makes it the louder the nearer the runner is.
void Trap::sonidos_j0() {
  const double distancia = std::abs(x - all("obj0_monitoprincipal").first()->x);
  if (distancia > kHeardWithin) return;
  // Full volume at the runner, half at 250 px and none from 500 px. Between 500 and 1000 px sounds
  // still start, silently, so they can be heard as the runner draws near.
  const double gain = std::max(0.0, 1 - distancia / kSilentFrom);
  const std::vector<int>& counts = form().soundCounts;
  // Both saws use the same sound, so while one keeps it going another does not start it again.
  if (counts.empty() && !audio().isPlaying(form().sound)) miAudio_[0] = audio().play(form().sound, gain);
  // The count is held at 0 through the last five frames of the animation, which ties it to the
  // cycle again each time round. Otherwise it grows by one a game frame.
  conteo_ = atLeast(frame(), frameCount() - kUncountedFrames) ? 0 : conteo_ + 1;
  for (std::size_t blow = 0; blow < counts.size(); ++blow) {
    if (conteo_ == counts[blow]) miAudio_.at(blow) = audio().play(form().sound, gain);
  }
  // Set in every frame, so that a sound already playing follows the runner's distance.
  for (const Voice voice : miAudio_) audio().setGain(voice, gain);
}

// One turn takes 12 frames. The saw moves, but its line stays where create() laid it.
// Trap::update() must still be called, or the saw would be silent.
void obj0_cierracircular::update() {
  angle = wrap(angle + 30, 360);
  y += swing.step();
  Trap::update();
}

// The camera looks for shaking traps only under obj0_movimientocamara. A kind needs both that
// parent and a shakeFrame to shake the ground, as the spatula, mallet and press have.
void addTraps(Content& content) {
  const std::string culled = "obj0_padreobjetos", shaking = "obj0_movimientocamara";
  content.addKinds({
      {shaking, culled},
      {"obj0_bola_acero", culled, "spr_j0_bola_acero", behaviour<Trap>(TrapKind::ball)},
      {"obj0_espatula2", shaking, "spr_j0_espatula", behaviour<Trap>(TrapKind::spatula)},
      {"obj0_cierra", culled, "spr_j0_cierra", behaviour<Trap>(TrapKind::saw)},
      {"obj0_cierracircular", culled, "spr_j0_cierracircular", behaviour<obj0_cierracircular>()},
      {"obj0_mazo", shaking, "spr_j0_mazo", behaviour<Trap>(TrapKind::mallet)},
      {"obj0_prensa_metalica", shaking, "spr_j0_prensa_metalica", behaviour<obj0_prensa_metalica>()},
      {"obj0_linea", culled, "spr_j0_linea", behaviour<obj0_linea>()},
      {"obj0_soporte", culled, "spr_j0_soporte"},
      {"obj0_soporte2", culled, "spr_j0_soporte2"},
      {"obj0_basecierra1", culled, "spr_j0_basecierra1"},
      {"obj0_basecierra2", culled, "spr_j0_basecierra2"},
  });
}

}  // namespace zorvi::forest
