/*
 * Turns the rows of the stage table into live objects, and live objects back into text in the
 * table's own notation. etapasj1() places the rows first and then gives the targets their back
 * plates; farthestX() may be asked after that, while objects still stand at their starts. The
 * words in the two tables below must match the builder functions and Route names of the stage
 * table, or the exported text would not fit back into it.
 */
#include "games/archery/stage_load.h"

#include <array>
#include <sstream>

#include "games/archery/stage_objects.h"

namespace zorvi::archery {
namespace {

constexpr Vec2 kFarAway{9000, 0};

// The stage table's words for the kinds that it places, and for its paths.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kKindWords{{{kBoard, "board"},
                                                                                   {kPaintedBoard, "painted"},
                                                                                   {kTargetApple, "apple"},
                                                                                   {kPinkApple, "pink"},
                                                                                   {kBlueApple, "blue"},
                                                                                   {kTrunk, "trunk"},
                                                                                   {kBrokenTrunk, "broken"},
                                                                                   {kPortal, "portal"}}};
// Indexed by the value of Route, so the order must be that of the enum, as with the paths in the
// stage table.
constexpr std::array<std::string_view, 5> kRouteWords{"ring", "lift", "rising", "falling", "slide"};

void place(World& world, const StageRow& row) {
  const double depth = row.kind == kBrokenTrunk ? -1 : 0;
  // The reference cast throws if a row names a kind outside the stage family.
  auto& object = dynamic_cast<obj1_PadreObjetos&>(
      world.spawn({std::string(row.kind), row.at.x, row.at.y, depth, row.xscale, row.yscale, row.angle}));
  object.motion = row.motion;
  if (auto* entry = dynamic_cast<Portal*>(&object)) {
    auto& partner = world.spawnAs<Portal>(kPortalPartner, row.partnerAt.x, row.partnerAt.y, 0);
    partner.motion = row.partnerMotion;
    // Each end points to the other, which Portal::struckBy() and writeRow() both rely on.
    partner.miVortice = entry;
    entry->miVortice = partner;
  }
}

std::ostream& operator<<(std::ostream& out, Vec2 pair) { return out << pair.x << ", " << pair.y; }

std::ostream& operator<<(std::ostream& out, const Motion& motion) {
  return out << kRouteWords.at(int(motion.miPath)) << ", " << motion.miVl;
}

// An object on a path has left its place in the table, so the path's start is what belongs in the
// row.
Vec2 startOf(const Instance& object) { return object.path ? object.path->start : object.position(); }

void writeRow(std::ostream& out, std::string_view word, const obj1_PadreObjetos& object) {
  out << word << '(' << startOf(object) << ')';
  if (object.angle != 0) out << ".turned(" << object.angle << ')';
  if (object.xscale != 1 || object.yscale != 1) out << ".sized(" << Vec2{object.xscale, object.yscale} << ')';
  if (object.motion) out << ".on(" << *object.motion << ')';
  if (const auto* entry = dynamic_cast<const Portal*>(&object)) {
    const Portal& partner = *entry->miVortice;
    out << ".to({" << startOf(partner) << "}, " << partner.motion.value_or(Motion{}) << ')';
  }
  out << ",\n";
}

}  // namespace

void etapasj1(World& world, int stage) {
  for (const StageRow& row : stageRows(stage)) place(world, row);
  for (auto& target : world.all<obj1_PadreObjetivos>()) target.scr_j1_CreateObjetos();
}

// The object nearest to a point far off to the right stands for the rightmost. Back plates belong
// to the same family and count too. At least one object must exist, for the result is
// dereferenced.
double farthestX(const World& world) { return world.all<obj1_PadreObjetos>().nearest(kFarAway)->x; }

std::string exportStage(const World& world) {
  std::ostringstream out;
  for (const auto& object : world.all<obj1_PadreObjetos>()) {
    for (const auto& [kind, word] : kKindWords) {
      // Back plates, lower trunk halves and portal partners have no word and get no row, since
      // loading makes them from their owners. A painted board at (781, 165) on a ring at speed 2
      // gives "painted(781, 165).on(ring, 2),".
      if (object.kindName() == kind) writeRow(out, word, object);
    }
  }
  return out.str();
}

}  // namespace zorvi::archery
