// Plays an archery stage for three stars: it foresees where everything will be, and takes no shot that it has
// not flown in its head.
#include <map>

#include "drive/players/players.h"
#include "games/archery/archer.h"
#include "games/archery/arrow.h"
#include "games/archery/control.h"
#include "games/archery/stage_objects.h"

namespace zorvi {
namespace {

using namespace archery;

constexpr Vec2 kAnchor{427, 200};
constexpr int kAimFrames = 20;       // from the press to the release
constexpr int kLongestFlight = 110;  // frames: the stage would be lost under a longer last shot
constexpr int kLookEvery = 6;
// Frames of waiting for a gap before it settles for a blue apple, and before it breaks a trunk.
constexpr int kPatienceForBlue = 360, kPatienceForWood = 420;

// The arrow at a launch angle, step by step, for a pull whose level step is one pixel.
struct Arc {
  struct Step {
    Vec2 flown;
    Vec2 shapeOffset;  // from the arrow's point
  };
  double angle = 0;
  Vec2 start;
  std::vector<Step> steps;

  Vec2 pointAt(std::size_t step, double across) const {
    return start + Vec2{steps[step].flown.x * across, steps[step].flown.y};
  }
};

// A stage object, and where it will be in each frame of the coming flight.
struct Foreseen {
  const obj1_PadreObjetos* object = nullptr;
  std::vector<Vec2> places;
  double reach = 0;                    // nothing farther from it than this can touch it
  const Foreseen* otherEnd = nullptr;  // of a portal
  bool rotten = false;
};

struct Shot {
  double angle = 0, pull = 0;
  int trunksInTheWay = 0;  // halves of rotten trunks
};

// What a shot that is begun now would meet.
class Foresight {
 public:
  Foresight(const World& world, const std::vector<Arc>& arcs, int vl, double arrowRadius)
      : arcs_(arcs), vl_(vl), arrowRadius_(arrowRadius) {
    for (const auto& object : world.all<obj1_PadreObjetos>()) things_.push_back(foresee(world, object));
    for (Foreseen& thing : things_) {
      const auto* portal = dynamic_cast<const Portal*>(thing.object);
      for (const Foreseen& other : things_) {
        if (portal && other.object == portal->miVortice.get()) thing.otherEnd = &other;
      }
    }
  }

  // The clearest shot at anything of a kind.
  std::optional<Shot> bestAt(std::string_view kind) const {
    std::optional<Shot> best;
    for (const Foreseen& goal : things_) {
      if (!goal.object->is(kind)) continue;
      for (const Arc& arc : arcs_) {
        for (const double across : strengthsFor(arc, goal)) {
          const std::optional<Shot> shot = tryShot(arc, across, goal);
          if (shot && (!best || shot->trunksInTheWay < best->trunksInTheWay)) best = shot;
          if (best && best->trunksInTheWay == 0) return best;
        }
      }
    }
    return best;
  }

 private:
  Foreseen foresee(const World& world, const obj1_PadreObjetos& object) const {
    const Rect box = object.bounds();
    Foreseen thing{
        .object = &object,
        .reach = distance(box.centre(), object.position()) + length({box.width(), box.height()}) / 2,
        .rotten = dynamic_cast<const TrunkHalf*>(&object) != nullptr};
    const obj1_PadreObjetivos* board = world.all<obj1_PadreObjetivos>().find(
        [&](const obj1_PadreObjetivos& target) { return target.miAtras.get() == &object; });
    std::optional<PathRun> run = board ? board->path : object.path;
    const Vec2 offset = board ? board->plateOffset() : Vec2{};
    for (int frame = -kAimFrames; frame < kLongestFlight; ++frame) {
      if (frame >= 0) thing.places.push_back(run ? run->position() + offset : object.position());
      if (run) run->step();
    }
    return thing;
  }

  // The pulls that bring an arc onto a goal, directly or through the portal.
  std::vector<double> strengthsFor(const Arc& arc, const Foreseen& goal) const {
    std::vector<double> found;
    addCrossings(found, arc, goal, 0, {});
    for (const Foreseen& portal : things_) {
      if (!portal.otherEnd || !portal.object->is(kPortal)) continue;
      for (int frame = 0; frame < kLongestFlight / 2; frame += 2) {
        const Vec2 entry = portal.places[frame];
        if (std::abs(arc.pointAt(std::size_t(frame) * vl_, 1).y - entry.y) > portal.reach) continue;
        addCrossings(found, arc, goal, frame, portal.otherEnd->places[frame] - entry);
      }
    }
    return found;
  }

  // An arc's height does not depend on the pull: wherever it passes the goal's height, one pull meets the
  // goal.
  void addCrossings(std::vector<double>& found, const Arc& arc, const Foreseen& goal, int firstFrame,
                    Vec2 shift) const {
    for (int frame = firstFrame; frame < kLongestFlight - 1; ++frame) {
      const Vec2 wanted = goal.places[frame] - shift - arc.start;
      const std::size_t step = std::size_t(frame) * vl_;
      const Vec2 from = arc.steps[step].flown, to = arc.steps[step + vl_].flown;
      if ((from.y < wanted.y) == (to.y < wanted.y)) continue;
      const double across = wanted.x / (from.x + (to.x - from.x) * (wanted.y - from.y) / (to.y - from.y));
      if (across > Flight::acrossFor(kLeastPull + 1) && across < Flight::acrossFor(kFullPull))
        found.push_back(across);
    }
  }

  // Flies a shot, through any rotten trunks. None unless it ends on the goal, and on a target's centre.
  std::optional<Shot> tryShot(const Arc& arc, double across, const Foreseen& goal) const {
    Vec2 shift;
    const Foreseen* entered = nullptr;
    std::vector<const Foreseen*> broken;
    for (std::size_t step = 0; step < arc.steps.size(); ++step) {
      const std::size_t frame = step / vl_;
      const Vec2 point = arc.pointAt(step, across) + shift;
      const Foreseen* met = touchedAt(point + arc.steps[step].shapeOffset, frame);
      if (!met) continue;
      if (met->otherEnd) {
        if (entered == met->otherEnd) continue;
        shift = shift + met->otherEnd->places[frame] - met->places[frame];
        entered = met;
      } else if (met->rotten) {
        if (std::ranges::find(broken, met) == broken.end()) broken.push_back(met);
      } else {
        const auto* target = dynamic_cast<const obj1_PadreObjetivos*>(met->object);
        if (met != &goal || (target && distance(point, met->places[frame]) > target->rings.centre - 0.5))
          break;
        return Shot{arc.angle, across / Flight::acrossFor(1), int(broken.size())};
      }
    }
    return {};
  }

  const Foreseen* touchedAt(Vec2 point, std::size_t frame) const {
    for (const Foreseen& thing : things_) {
      const Vec2 off = point - thing.places[frame];
      const double near = thing.reach + arrowRadius_;
      if (std::abs(off.x) > near || std::abs(off.y) > near) continue;
      if (thing.object->meets(Circle{thing.object->position() + off, arrowRadius_})) return &thing;
    }
    return nullptr;
  }

  const std::vector<Arc>& arcs_;
  int vl_;
  double arrowRadius_;
  std::vector<Foreseen> things_;
};

class ArcheryPlayer : public Player {
 public:
  void play(const World& world, Hand& hand) override {
    if (shot_) return drag(hand);
    if (over(world) || !settled(world) || ++waited_ % kLookEvery != 0) return;
    shot_ = choose(world);
    if (shot_) hand.down(kAnchor);
  }
  bool over(const World& world) const override {
    return world.first<obj1_Control>()->outcome != obj1_Control::Outcome::open;
  }

 private:
  static bool settled(const World& world) {
    return world.all<obj1_PadreObjetivos>().any() &&
           !world.all<TrunkHalf>().find([](const TrunkHalf& half) { return half.girar; }) &&
           !world.all<obj1_Flecha>().find(
               [](const obj1_Flecha& arrow) { return arrow.acto == obj1_Flecha::State::flying; });
  }

  void drag(Hand& hand) {
    if (++dragged_ < kAimFrames) {
      const double share = std::min(1.0, 2.0 * dragged_ / kAimFrames);
      return hand.move(kAnchor - towards(shot_->angle, shot_->pull * share));
    }
    hand.up();
    shot_.reset();
    dragged_ = waited_ = 0;
  }

  // Pink apples first, as they cost nothing; then targets, while the arrows last for all of them; and when
  // waiting opens no way, a blue apple or a rotten trunk.
  std::optional<Shot> choose(const World& world) {
    const auto& control = *world.first<obj1_Control>();
    const auto& bow = *world.first<obj1_arco>();
    const Flight flight{.vl = kBowTiers.at(control.j1Arco).vl, .recto = bow.recto};
    const Circle shape = bow.game().assets().sprite("spr_j1_flecha")->shape.circles().at(0);
    std::vector<Arc>& arcs = arcs_[bow.recto];
    if (arcs.empty()) arcs = arcsOf(flight, bow.position(), shape.centre.x);
    const Foresight foresight(world, arcs, flight.vl, shape.radius);
    const auto clear = [](const std::optional<Shot>& shot) { return shot && shot->trunksInTheWay == 0; };

    const std::optional<Shot> pink = bow.recto ? std::nullopt : foresight.bestAt(kPinkApple);
    if (clear(pink)) return pink;
    const bool needsPink = control.flechas == 1 && world.all<obj1_PadreObjetivos>().count() > 1;
    const std::optional<Shot> target = needsPink ? pink : foresight.bestAt("obj1_PadreObjetivos");
    if (clear(target)) return target;
    if (waited_ >= kPatienceForBlue && !bow.recto) {
      if (const std::optional<Shot> blue = foresight.bestAt(kBlueApple); clear(blue)) return blue;
    }
    return waited_ >= kPatienceForWood ? target : std::nullopt;
  }

  static std::vector<Arc> arcsOf(const Flight& flight, Vec2 bow, double shapeAhead) {
    std::vector<Arc> arcs;
    for (int degrees = 1; degrees < 90; ++degrees) {
      Arc& arc = arcs.emplace_back(Arc{double(degrees), flight.start(bow, degrees)});
      double angle = degrees;
      Vec2 flown;
      for (int step = 0; step < kLongestFlight * flight.vl; ++step) {
        angle = flight.turned(angle);
        flown = flown + flight.step(angle);
        arc.steps.push_back({flown, towards(angle, shapeAhead)});
      }
    }
    return arcs;
  }

  std::map<bool, std::vector<Arc>> arcs_;  // bent and straight
  std::optional<Shot> shot_;
  int dragged_ = 0, waited_ = 0;
};

}  // namespace

std::unique_ptr<Player> makeArcheryPlayer() { return std::make_unique<ArcheryPlayer>(); }

}  // namespace zorvi
