#include "games/forest/puffs.h"

#include <array>

namespace zorvi::forest {
namespace {

constexpr double kPuffDepth = -6;

// Scale and alpha start at one of three values. The others are what each frame adds to a rate of change.
struct PuffForm {
  const char* kind;
  std::array<double, 3> scales, alphas, rises;
  double fade, growth;
};
// By Puff.
constexpr std::array<PuffForm, 3> kPuffs{{
    {"obj0_creadorpolvo", {0.2, 0.3, 0.4}, {1, 1, 1}, {0.04, 0.04, 0.04}, 0.003, 0.0005},
    {"obj0_creadorpolvo2", {0.4, 0.5, 0.6}, {0.4, 0.5, 0.6}, {0.07, 0.01, 0.03}, 0.0008, 0.002},
    {"obj0_creadorpolvo3", {0.6, 0.7, 0.8}, {0.4, 0.5, 0.6}, {0.07, 0.07, 0.07}, 0.0008, 0.004},
}};

// Rises, grows and fades, all ever faster.
class DustPuff : public Instance {
 public:
  explicit DustPuff(const PuffForm& form) : form_(form) {}

  void create() override {
    holdFrame(random().integer(0, frameCount() - 1));
    xscale = random().pick(form_.scales);
    yscale = random().pick(form_.scales);
    alpha = random().pick(form_.alphas);
  }
  void update() override {
    ++age_;
    rise_ += random().pick(form_.rises);
    y -= rise_;
    xscale += form_.growth * age_;
    yscale += form_.growth * age_;
    alpha -= form_.fade * age_;
    if (atMost(alpha, 0)) destroy();
  }

 private:
  const PuffForm& form_;
  int age_ = 0;
  double rise_ = 0;
};

// A star that shoots up from the runner and falls out of the room.
class obj0_muerte : public Instance {
 public:
  void create() override {
    holdFrame(random().integer(0, frameCount() - 1));
    seis_ = random().choose({6, -6, 0});
    setScale(random().real(0, 0.4));
  }
  void update() override {
    moveBy({random().real(0, seis_), fuerzay_});
    fuerzay_ += random().real(0, 7);
    if (y >= 900) destroy();
  }

 private:
  double fuerzay_ = -30, seis_ = 0;
};

}  // namespace

Instance& throwPuff(World& world, Puff size, Vec2 at) {
  const PuffForm& form = kPuffs.at(int(size));
  return world.spawnAs<DustPuff>(form.kind, at.x, at.y, kPuffDepth, form);
}

void addPuffs(Content& content) {
  for (const PuffForm& form : kPuffs) content.addKinds({{form.kind, "", "spr_j0_polvo"}});
  content.addKinds({{"obj0_muerte", "", "spr_j0_muerte", behaviour<obj0_muerte>()},
                    {"obj0_muerte2", "", "spr_j0_muerte2"}});
}

}  // namespace zorvi::forest
