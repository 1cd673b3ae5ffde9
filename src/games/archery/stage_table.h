// The 47 stages, and the paths on which their objects move.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/world/path.h"

namespace zorvi::archery {

inline constexpr int kLastStage = 47;

inline constexpr std::string_view kBoard = "obj1_tablero1", kPaintedBoard = "obj1_tablero2",
                                  kTargetApple = "obj1_manzanaObjetivo", kPinkApple = "obj1_manzanaRosada",
                                  kBlueApple = "obj1_manzanaCeleste", kTrunk = "obj1_tronco",
                                  kBrokenTrunk = "obj1_troncoQuebrado1", kPortal = "obj1_vortice";

// The five paths. Each begins where its object is placed.
enum class Route : std::uint8_t {
  ring,     // a circle of radius 50 that hangs from the placement
  lift,     // 80 up and 80 down
  rising,   // 55 each way along the diagonal that rises to the right
  falling,  // 55 each way along the other diagonal
  slide,    // 150 to the left and back
};
const Path& pathOf(Route route);

struct Motion {
  Route miPath{};
  double miVl = 0;  // pixels a frame; backwards when negative
};

// One object of a stage: `board(800, 350).turned(-30).sized(0.6).on(lift, 2)`.
struct StageRow {
  std::string_view kind;
  Vec2 at;
  double angle = 0, xscale = 1, yscale = 1;
  std::optional<Motion> motion;
  // The far end of a portal.
  Vec2 partnerAt;
  std::optional<Motion> partnerMotion;

  StageRow& turned(double degrees);
  StageRow& sized(double scale) { return sized(scale, scale); }
  StageRow& sized(double across, double along);
  StageRow& on(Route route, double speed);
  StageRow& to(Vec2 partner, Route route, double speed);
};

// The objects of a stage from 1 to kLastStage, in the order of their creation.
std::span<const StageRow> stageRows(int stage);

}  // namespace zorvi::archery
