/*
 * A board is copied, tapped and weighed here without touching the game. Plumbing works out which
 * cell feeds which, and its bottom-up order also drives the search for groups and the refill. A
 * caller takes a place from moves(), gives it to tap(), which clears a group or sets off specials
 * and then refills, and reads worth() for the outcome. The plumbing pointer must be set first and
 * must outlive the forecast. Chance enters only through the Random given to tap().
 */
#include "drive/players/candy_forecast.h"

#include <algorithm>

namespace zorvi::candy {
namespace {

using Type = Sweet::Type;

constexpr int kPointsPerCandy = 60;

// What the goals, and things that are not cashed in yet, are worth in points.
constexpr double kWinWorth = 100000;
// With the share that worth() divides by the jellies left plus 3, clearing the last jelly gains
// 250 + 3000 - 2250 = 1000 points, but going from ten to nine only about 308.
constexpr double kJellyWorth = 250, kLastJellyWorth = 9000;
constexpr double kBlockWorth = 400, kLastBlockWorth = 6000, kMadeBlockWorth = 150;
constexpr double kSurplusShare = 0.3;                                 // of points beyond the target
constexpr double kLineWorth = 2, kBombWorth = 4.5, kVortexWorth = 9;  // for each cell of the board
constexpr double kPairFactor = 1.3;                                   // for specials that stand side by side
constexpr double kUnmadeShare = 0.8;  // of a special whose group is still to be tapped

// The special that a group of a size leaves, and what the tap scores.
Type specialFor(int size) {
  // Horizontal stands for either line here; tap() draws the direction.
  return size >= 9 ? Type::vortex : size >= 7 ? Type::bomb : size >= 5 ? Type::horizontal : Type::none;
}
int pointsFor(int size) {
  // Indexed by group size: a pair scores nothing, three score 30, and nine or more score 540.
  constexpr std::array kBySize{0, 0, 0, 30, 60, 120, 120, 240, 240, 540};
  return kBySize.at(std::min(size, 9));
}

double worthOf(Type type) {
  return type == Type::vortex ? kVortexWorth : type == Type::bomb ? kBombWorth : kLineWorth;
}

Type anyLine(Random& random) { return random.choose({Type::horizontal, Type::vertical}); }

bool joins(Sweet a, Sweet b) {
  // Specials join each other whatever their type or colour. Blocks and empty cells join nothing,
  // so each forms a group of one.
  return a.special() ? b.special() : a.type == Type::plain && b.type == Type::plain && a.colour == b.colour;
}

}  // namespace

// Keeps a reference to the row, which must outlive this. Each source lies in the row above its
// cell, so it comes later in the fill order.
Plumbing::Plumbing(const Stage& row) : stage(row) {
  const Layout& layout = boardLayout(stage.crearCuadrados);
  const auto isCell = [&](int column, int line) {
    // Only the column is checked, so callers must pass a line within the board.
    return column >= 0 && column < int(layout.rows[line].size()) && layout.rows[line][column] != '.';
  };
  for (int line = kRows - 1; line >= 0; --line) {
    // A candy falls straight down before it slides, so a row's column heads are served last.
    for (const bool heads : {false, true}) {
      for (int column = 0; column < kColumns; ++column) {
        if (!isCell(column, line) || heads != (line > 0 && !isCell(column, line - 1))) continue;
        const int place = line * kColumns + column;
        // A head has no cell right above it, so it is fed from the upper right if there is a cell,
        // and otherwise from the upper left, which is not tested.
        const int slant = !heads ? 0 : isCell(column + 1, line - 1) ? 1 : -1;
        source[place] = line == 0 ? kSpawner : place - kColumns + slant;
        fillOrder.push_back(place);
      }
    }
  }
}

Forecast::Cluster Forecast::clusterAt(int place) const {
  Cluster cluster;
  std::array<bool, kPlaces> taken{};
  const auto take = [&](int other) {
    taken[other] = true;
    cluster.places[cluster.size++] = other;
  };
  const auto tryToTake = [&](int other) {
    if (!taken[other] && joins(sweets[place], sweets[other])) take(other);
  };
  take(place);
  // The list of members is also the queue: those added at the end get their own neighbours looked
  // at in turn.
  for (int next = 0; next < cluster.size; ++next) {
    const int at = cluster.places[next];
    // The column tests keep a group from wrapping round, since the place before a row's first is
    // the end of the row above.
    if (at % kColumns > 0) tryToTake(at - 1);
    if (at % kColumns < kColumns - 1) tryToTake(at + 1);
    if (at >= kColumns) tryToTake(at - kColumns);
    if (at < kPlaces - kColumns) tryToTake(at + kColumns);
  }
  return cluster;
}

template <class Visit>
void Forecast::forEachCluster(Visit visit) const {
  std::array<bool, kPlaces> seen{};
  for (const int place : plumbing->fillOrder) {
    if (seen[place]) continue;
    const Cluster cluster = clusterAt(place);
    // Any member yields the same group, so marking them all means that each group is visited once.
    for (const int member : cluster) seen[member] = true;
    visit(cluster, sweets[place]);
  }
}

std::vector<int> Forecast::moves() const {
  std::vector<int> taps;
  forEachCluster([&](const Cluster& cluster, Sweet sweet) {
    // Which member is tapped matters only where a special is made or fired.
    if (sweet.special() || specialFor(cluster.size) != Type::none) {
      // A new special appears on the tapped cell, and a fired one works from there, so each member
      // is a move of its own.
      taps.insert(taps.end(), cluster.begin(), cluster.end());
    } else if (cluster.size >= 2) {
      taps.push_back(cluster.places[0]);
    }
  });
  return taps;
}

void Forecast::tap(int place, Random& random) {
  --movesLeft;
  const Sweet tapped = sweets[place];
  const Cluster group = clusterAt(place);
  if (!tapped.special()) {
    points += pointsFor(group.size);
    for (const int member : group) remove(member);
    const Type made = specialFor(group.size);
    // Comes after the removal, which would otherwise wipe the new special. It keeps the group's
    // colour, which a vortex needs later.
    sweets[place] = {made == Type::horizontal ? anyLine(random) : made, tapped.colour};
  } else if (group.size == 1) {
    // Emptied first, so that the blast does not set the same special off again.
    sweets[place] = {};
    goOff(place, tapped);
  } else {
    combine(place, group, random);
  }
  refill(random);
}

void Forecast::remove(int place) {
  sweets[place] = {};
  jelly[place] = false;
}

void Forecast::hit(int place) {
  const Sweet sweet = sweets[place];
  // Removing before going off ends chains: two lines that cross cannot fire each other twice. An
  // empty cell loses its jelly but scores nothing.
  remove(place);
  if (sweet.type != Type::none) points += kPointsPerCandy;
  if (sweet.type == Type::block) ++blocksBroken;
  if (sweet.special()) goOff(place, sweet);
}

// Covers a rectangle cut off at the board's edges, so a reach of kColumns or kRows takes in the
// whole row or column.
void Forecast::sweep(int place, int columnsOut, int rowsOut) {
  const int column = place % kColumns, row = place / kColumns;
  for (int r = std::max(row - rowsOut, 0); r <= std::min(row + rowsOut, kRows - 1); ++r) {
    for (int c = std::max(column - columnsOut, 0); c <= std::min(column + columnsOut, kColumns - 1); ++c) {
      hit(r * kColumns + c);
    }
  }
}

void Forecast::goOff(int place, Sweet special) {
  if (special.type == Type::horizontal) return sweep(place, kColumns, 0);
  if (special.type == Type::vertical) return sweep(place, 0, kRows);
  if (special.type == Type::bomb) return sweep(place, 2, 2);
  for (const int other : plumbing->fillOrder) {
    Sweet& target = sweets[other];
    if (target.type == Type::none || target.type == Type::block || target.colour != special.colour) continue;
    // Another vortex of this colour would clear the same candies, so it goes as a plain one.
    if (target.type == Type::vortex) target.type = Type::plain;
    hit(other);
  }
}

void Forecast::combine(int place, const Cluster& group, Random& random) {
  // Counted while the group is being taken off; its members neither score nor go off singly.
  int bombs = 0, vortices = 0, colour = 0;
  for (const int member : group) {
    if (sweets[member].type == Type::bomb) ++bombs;
    if (sweets[member].type == Type::vortex) ++vortices, colour = sweets[member].colour;
    remove(member);
  }
  if (vortices >= 2) {
    sweep(place, kColumns, kRows);
  } else if (vortices == 1) {
    std::vector<int> turned;
    for (const int other : plumbing->fillOrder) {
      if (sweets[other].type != Type::plain || sweets[other].colour != colour) continue;
      sweets[other].type = bombs > 0 ? Type::bomb : anyLine(random);
      turned.push_back(other);
    }
    // A second pass, since going off during the first could clear candies before they were turned.
    for (const int other : turned) hit(other);
  } else if (bombs >= 2) {
    sweep(place, 3, 3);
  } else {
    // Without a bomb this is a cross of one row and one column; with one, each arm is three cells
    // wide.
    sweep(place, kColumns, bombs);
    sweep(place, bombs, kRows);
  }
}

void Forecast::refill(Random& random) {
  const Stage& stage = plumbing->stage;
  for (const int place : plumbing->fillOrder) {
    if (sweets[place].type != Type::none) continue;
    // Follows the sources up to the nearest filled cell. The swap leaves a gap there, which is
    // filled later in this same loop.
    int from = plumbing->source[place];
    while (from != Plumbing::kSpawner && sweets[from].type == Type::none) from = plumbing->source[from];
    if (from != Plumbing::kSpawner) {
      std::swap(sweets[place], sweets[from]);
    } else if (blocksMade < stage.crearCajas && random.integer(1, stage.crearCajas) == 1) {
      sweets[place].type = Type::block;
      ++blocksMade;
    } else {
      sweets[place] = {Type::plain, std::uint8_t(random.integer(0, stage.cantCrearDulces - 1))};
    }
  }
}

// What the specials on the board, and the groups that could make more, may yet bring.
double Forecast::promise() const {
  double held = 0, unmade = 0;
  forEachCluster([&](const Cluster& cluster, Sweet sweet) {
    if (sweet.special()) {
      for (const int member : cluster)
        held += worthOf(sweets[member].type) * (cluster.size > 1 ? kPairFactor : 1);
    } else if (const Type type = specialFor(cluster.size); type != Type::none) {
      unmade += worthOf(type) * kUnmadeShare;
    }
  });
  const auto cells = double(plumbing->fillOrder.size());
  // Specials need moves to be used. On 60 cells a lone bomb is worth 270 with three or more moves
  // left, but 90 with one.
  return cells * (held * std::min(movesLeft / 3.0, 1.0) + (movesLeft > 2 ? unmade : 0));
}

double Forecast::worth() const {
  const Stage& stage = plumbing->stage;
  const auto jellies = double(std::ranges::count(jelly, true));
  // Blocks still to be made count as unbroken too.
  const double blocks = stage.crearCajas - blocksBroken;
  const int surplus = std::max(points - stage.maxPuntos, 0);
  // All wins are worth the same, however many points or moves are left.
  if (points >= stage.maxPuntos && jellies == 0 && blocks == 0) return kWinWorth;
  // The last jellies and blocks are the hardest to reach, so each counts for more as they run out.
  return points - surplus * (1 - kSurplusShare) + promise() - jellies * kJellyWorth +
         kLastJellyWorth / (jellies + 3) - blocks * kBlockWorth + kLastBlockWorth / (blocks + 3) +
         blocksMade * kMadeBlockWorth;
}

}  // namespace zorvi::candy
