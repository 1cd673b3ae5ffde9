#include "drive/players/players.h"
#include "games/stairs/climber.h"
#include "games/stairs/run.h"

namespace zorvi {
namespace {

using namespace stairs;

constexpr double kLead = 80;  // it lets a step bob while the pet is farther below than this
constexpr int kSloppyEvery = 7;

// Stays a few steps ahead of the pet. It fixes them perfectly, but for a good fix now and then.
class StairsPlayer : public Player {
 public:
  void play(const World& world, Hand& hand) override {
    const obj4_rejaclara* step = world.all<obj4_rejaclara>().find(
        [](const obj4_rejaclara& any) { return any.state() == obj4_rejaclara::State::active; });
    if (!step || hand.isDown()) return;
    if (world.first<obj4_monitoprincipal>()->y - step->restHeight() > kLead) return;
    const double error = std::abs(step->offset());
    const bool sloppy = step->miNumero % kSloppyEvery == 0;
    if (sloppy ? error > 11 && error < 24 : error < 9) hand.tap({240, 700});
  }

  bool over(const World& world) const override { return world.first<obj4_creadorobjetos>()->murio; }
};

}  // namespace

std::unique_ptr<Player> makeStairsPlayer() { return std::make_unique<StairsPlayer>(); }

}  // namespace zorvi
