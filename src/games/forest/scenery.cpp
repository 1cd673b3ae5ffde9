/*
 * Lays the forest out of tables of pieces. The opening stretch is laid at fixed places; after
 * that, each kind of scenery has its own spawner, which says when the camera has come far enough
 * for the next piece or group. Trees must be laid before the water below them, because a piece of
 * water looks for trees only once, when it is created. The kinds added at the end carry the
 * parents by which pieces are culled, stood upon or mirrored.
 */
#include "games/forest/scenery.h"

namespace zorvi::forest {
namespace {

constexpr double kSkyScale = 2.2;

// Piece, count and spacing. Nine tiles 112 px apart end at 896, three slabs 450 apart at 900, and
// eleven hills 200 apart at 1600. layAhead() takes up each row from there, so a change to a count
// or spacing here must be matched in its offsets.
const PieceRow kOpeningGround[] = {
    {{"obj0_piso", 0, 484, -1}, 9, 112},
    {{"obj0_piso2", 0, 386, -2}, 3, 450},
    {{"obj0_cerro", -400, 580, 500, 2.4, 2.4}, 11, 200},
};
const PieceRow kOpeningTrees[] = {
    {{"obj0_arbolfondo2", -350, 89, 500, 2, 2, 3}}, {{"obj0_sombra3", -250, 89, 499, 2.5, 2.5}},
    {{"obj0_sombra2", 0, 89, 500, 2, 2}},           {{"obj0_sombra2", 300, 50, 499, 2.5, 2.5}},
    {{"obj0_arbolfondo2", 180, 89, 500, 2, 2}},     {{"obj0_arbolfondo1", 300, 89, 500, 2, 2}},
    {{"obj0_arbolfondo2", 800, 89, 500, 2, 2}},     {{"obj0_sombra3", 900, 89, 499, 2.5, 2.5}},
    {{"obj0_arbolfondo2", 1200, 89, 500, 2, 2}},    {{"obj0_arbolfondo1", 1370, 89, 500, 2, 2}},
    {{"obj0_sombra2", 1400, 89, 499, 2, 2}},        {{"obj0_arbustofondo", -300, 60, 501, 2, 2, 3}},
    {{"obj0_arbustofondo", 800, 53, 501, 1, 1, 3}}, {{"obj0_arbolcerca1", 100, 400, -1, 1.2, 1.2}},
    {{"obj0_arbolcerca2", 300, 450, -1, 1.2, 1.2}}, {{"obj0_arbolcerca3", 600, 380, -1}},
    {{"obj0_arbolcerca4", 800, 400, -1, 1.2, 1.2}}, {{"obj0_arbusto1", 100, 380, -2}},
    {{"obj0_arbusto1", 300, 380, -2, 0.9, 0.9}},    {{"obj0_arbusto1", 900, 380, -2, 0.6, 0.6}},
};
const PieceRow kOpeningPond[] = {
    {{"obj0_piedracerca2", 130, 490, -10}},
    {{"obj0_agua", 90, 490, -4}, 10, 100},
    {{"obj0_sombraagua1", 0, 396, -5, 1.2, 1.2}, 11, 113},
    {{"obj0_brilloagua", 452, 405, -7}},
    {{"obj0_brilloagua", 339, 405, -7}},
    {{"obj0_brilloagua", 678, 405, -7}},
    {{"obj0_hojaagua1", 360, 400, -7}},
    {{"obj0_hojaagua1", 540, 410, -7}},
    {{"obj0_hojaagua2", 270, 450, -7}},
    {{"obj0_hojaagua2", 810, 440, -7}},
};

// Groups that come again and again; x counts from where each is laid.
const PieceRow kNearTrees[] = {
    {{"obj0_arbolcerca1", 100, 400, -1, 1.2, 1.2}},
    {{"obj0_arbolcerca2", 300, 450, -1, 1.2, 1.2}},
    {{"obj0_arbolcerca3", 600, 380, -1}},
    {{"obj0_arbolcerca4", 900, 400, 0, 1.2, 1.2}},
};
// The offsets are negative, since the group is laid back from its origin: laid from 2800, it
// covers 1900 to 2550.
const PieceRow kFarTrees[] = {
    {{"obj0_arbolfondo21", -400, 91, 585, 2, 2, 3}}, {{"obj0_arbolfondo1", -280, 91, 585, 2, 2}},
    {{"obj0_sombra2", -250, 50, 499, 2.5, 2.5}},     {{"obj0_arbolfondo2", -900, 91, 585, 2, 2, 3}},
    {{"obj0_sombra3", -800, 89, 499, 2.5, 2.5}},
};
// The bank at an end of a pond. Each kind of stone comes once as it is and once mirrored, by a
// scale of -1.
const PieceRow kStones[] = {
    {{"obj0_piedracerca1", 990, 489, -10}},
    {{"obj0_piedracerca2", 970, 490, -10, -1}},
    {{"obj0_piedracerca1", 1450, 489, -10, -1}},
    {{"obj0_piedracerca2", 1430, 490, -10}},
};
// The water runs from 1990 to 1990 + 14 * 100 = 3390. The two banks that layPond() adds stand at
// 1470 to 1950 and 3370 to 3850, one at each end.
const PieceRow kPond[] = {
    {{"obj0_sombraagua1", 1800, 396, -5, 1.2, 1.2}, 17, 113},
    {{"obj0_agua", 1990, 490, -4}, 15, 100},
    {{"obj0_brilloagua", 2200, 405, -7}},
    {{"obj0_brilloagua", 2400, 405, -7}},
    {{"obj0_brilloagua", 2600, 405, -7}},
    {{"obj0_brilloagua", 3100, 405, -7}},
    {{"obj0_hojaagua1", 2000, 400, -7}},
    {{"obj0_hojaagua1", 2300, 410, -7}},
    {{"obj0_hojaagua2", 2500, 450, -7}},
    {{"obj0_hojaagua2", 3000, 440, -7}},
};

// Every other panel is mirrored.
void laySky(World& world, double x, int number) {
  // Only the horizontal scale changes sign, so the panel is turned left to right and keeps its
  // height.
  world.spawn({"obj0_cielo", x, 111, 600, number % 2 == 0 ? kSkyScale : -kSkyScale, kSkyScale});
}

// The offsets are those of kNearTrees, but these groups come every 1100 px and the trees every
// 1300, so the bushes keep shifting against the trees.
void layNearBushes(Game& game, double from) {
  game.world().spawn({"obj0_arbusto1", from + game.random().choose({100, 300}), 380, -1});
  game.world().spawn({"obj0_arbusto1", from + game.random().choose({600, 900}), 380, -1, 0.8, 0.8});
}

void layFarTrees(Game& game, double from, bool secondBush) {
  World& world = game.world();
  lay(world, kFarTrees, from);
  world.spawn({"obj0_arbustofondo", from - game.random().choose({800, 900}), 40, 599, 2.5, 2.5, 3});
  if (secondBush) world.spawn({"obj0_arbustofondo", from - 300, 40, 599, 1.5, 1.5, 3});
}

void layPond(World& world, double cameraX) {
  lay(world, kStones, cameraX + 500);
  lay(world, kStones, cameraX + 2400);
  lay(world, kPond, cameraX);
}

// A piece of a row that shows one of its pictures by chance, so that the row does not repeat.
class VariedPiece : public Instance {
 public:
  void create() override { holdFrame(random().integer(0, frameCount() - 1)); }
};

// A tree near enough to be mirrored in a pond.
class NearTree : public Instance {
 public:
  // Empty until a piece of water fills it; obj0_agua reads it to tell whether the tree has its
  // reflection.
  Handle<> mi_sombra;
};

// A piece of a pond. It gives a reflection to each tree that already stands above it.
class obj0_agua : public VariedPiece {
 public:
  void create() override {
    VariedPiece::create();
    for (NearTree& tree : all<NearTree>()) {
      // Several pieces of water can lie below one tree, and the first to meet it gives the
      // reflection. The tree's shape is tested 200 px lower, because its own place is above the
      // water.
      if (tree.mi_sombra || !meets(tree.shape().moved({0, 200}))) continue;
      tree.mi_sombra = world().spawn({"obj0_sombraagua2", tree.x, y - 73, -6, 1.2, 1.2});
    }
  }
};

}  // namespace

// The trees come before the pond, so that its water finds them. The eight sky panels are numbered
// 0 to 7, and layAhead() goes on with an even number if its k is 0, which keeps the mirroring in
// turn.
void Scenery::layOpening(World& world) {
  lay(world, kOpeningGround);
  int panel = 0;
  for (const double x : {-454, -120, 190, 500, 810, 1120, 1430, 1740}) laySky(world, x, panel++);
  lay(world, kOpeningTrees);
  lay(world, kStones);
  lay(world, kOpeningPond);
}

// All but the ponds are placed by multiples of their spacing and not by cameraX. The camera moves
// many pixels a frame and passes a mark by a varying amount; placed from cameraX, tiles would show
// gaps or overlaps.
void Scenery::layAhead(Game& game, double cameraX) {
  World& world = game.world();
  // With k at 0 the slab goes to 450 * 3 = 1350, right after the opening's last at 900. In the
  // same way the first hill goes to 1800, the first tile to 1008 and the first sky panel to 2050.
  if (const auto k = slabs_.due(cameraX)) world.spawn("obj0_piso2", slabs_.spacing * (*k + 3), 386, -2);
  if (const auto k = hills_.due(cameraX))
    world.spawn({"obj0_cerro", 1800 + hills_.spacing * *k, 580, 500, 2.4, 2.4});
  if (const auto k = tiles_.due(cameraX)) world.spawn("obj0_piso", 1008 + tiles_.spacing * *k, 484, -2);
  if (const auto k = skies_.due(cameraX)) laySky(world, 2050 + skies_.spacing * *k, *k);
  if (const auto k = nearTrees_.due(cameraX)) lay(world, kNearTrees, nearTrees_.spacing * (*k + 1));
  if (const auto k = nearBushes_.due(cameraX)) layNearBushes(game, nearBushes_.spacing * (*k + 1));
  // The second bush is left out of every third group: k of 0, 3 and 6 go without.
  if (const auto k = farTrees_.due(cameraX)) layFarTrees(game, farTrees_.spacing * (*k + 2), *k % 3 != 0);
  // A pond is placed from the camera itself. It comes after the near trees, so that trees laid in
  // this same frame can be mirrored too.
  if (ponds_.due(cameraX)) layPond(world, cameraX);
}

// The parents decide how other code finds a piece: the controller culls by obj0_padreobjetos, and
// the runner falls unless it touches an obj0_padre_pisos. Both parent groups of floors and trees
// descend from the culled one, so their pieces are removed as well.
void addScenery(Content& content) {
  const std::string culled = "obj0_padreobjetos", floors = "obj0_padre_pisos", trees = "obj0_padrearbol";
  content.addKinds({
      {culled},
      {floors, culled},
      {trees, culled},
      {"obj0_piso", floors, "spr_j0_piso", behaviour<VariedPiece>()},
      {"obj0_piso2", floors, "spr_j0_piso2"},
      {"obj0_cielo", culled, "spr_j0_cielo", behaviour<VariedPiece>()},
      {"obj0_cerro", culled, "spr_j0_cerro", behaviour<VariedPiece>()},
      {"obj0_arbustofondo", culled, "spr_j0_arbustofondo"},
      {"obj0_arbolfondo1", culled, "spr_j0_arbolfondo1"},
      {"obj0_arbolfondo2", culled, "spr_j0_arbolfondo2"},
      {"obj0_arbolfondo21", culled, "spr_j0_arbolfondo21"},
      {"obj0_sombra2", culled, "spr_j0_sombra2"},
      {"obj0_sombra3", culled, "spr_j0_sombra3"},
      {"obj0_arbolcerca1", trees, "spr_j0_arbolcerca1", behaviour<NearTree>()},
      {"obj0_arbolcerca2", trees, "spr_j0_arbolcerca2", behaviour<NearTree>()},
      {"obj0_arbolcerca3", trees, "spr_j0_arbolcerca3", behaviour<NearTree>()},
      {"obj0_arbolcerca4", trees, "spr_j0_arbolcerca4", behaviour<NearTree>()},
      {"obj0_arbusto1", culled, "spr_j0_arbusto1"},
      {"obj0_piedracerca1", culled, "spr_j0_piedracerca1"},
      {"obj0_piedracerca2", culled, "spr_j0_piedracerca2"},
      {"obj0_agua", culled, "spr_j0_agua", behaviour<obj0_agua>()},
      {"obj0_sombraagua1", culled, "spr_j0_sombraagua1"},
      {"obj0_sombraagua2", culled, "spr_j0_sombraagua2"},
      {"obj0_brilloagua", culled, "spr_j0_brilloagua"},
      {"obj0_hojaagua1", culled, "spr_j0_hojaagua1"},
      {"obj0_hojaagua2", culled, "spr_j0_hojaagua2"},
      {"obj0_moneda", culled, "spr_j0_moneda"},
  });
}

}  // namespace zorvi::forest
