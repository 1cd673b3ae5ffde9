// The bow stands at (180, 280) and the water lies at y 430. An unturned board faces the bow, and one turned
// by -90 faces the sky. At scale 1 a board is 128 long and a trunk 60 by 106.
#include "games/archery/stage_table.h"

#include <array>
#include <vector>

namespace zorvi::archery {
namespace {

using enum Route;

std::vector<Vec2> circleBelowStart(double radius) {
  std::vector<Vec2> points;
  for (int angle = 90; angle > -270; angle -= 10) points.push_back(towards(angle, radius));
  return points;
}

// In the order of Route.
const std::array<Path, 5> kPaths{{
    {circleBelowStart(50), false},
    {{{0, 0}, {0, -80}, {0, 80}}, false},
    {{{0, 0}, {55, -55}, {-55, 55}}, false},
    {{{0, 0}, {55, 55}, {-55, -55}}, false},
    {{{0, 0}, {-150, 0}}, false},
}};

StageRow board(double x, double y) { return {kBoard, {x, y}}; }
StageRow painted(double x, double y) { return {kPaintedBoard, {x, y}}; }
StageRow apple(double x, double y) { return {kTargetApple, {x, y}}; }
StageRow pink(double x, double y) { return {kPinkApple, {x, y}}; }
StageRow blue(double x, double y) { return {kBlueApple, {x, y}}; }
StageRow trunk(double x, double y) { return {kTrunk, {x, y}}; }
StageRow broken(double x, double y) { return {kBrokenTrunk, {x, y}}; }
StageRow portal(double x, double y) { return {kPortal, {x, y}}; }

// clang-format off
const std::array<std::vector<StageRow>, kLastStage> kStages{{
  // 1. One big board, standing still.
  {painted(781, 215)},
  // 2. The same board goes round: lead it.
  {painted(781, 165).on(ring, 2)},
  // 3. Near and far: a soft pull, then a hard one.
  {board(600, 300), painted(861, 170)},
  // 4. A fan: each board faces the arrow that suits it, rising, level or falling.
  {board(540, 50).turned(28.6).sized(0.48), painted(818, 190).sized(0.48),
   board(680, 350).turned(-37.62).sized(0.48)},
  // 5. Apples are small.
  {apple(560, 270), apple(737, 150)},
  // 6. A small thing that moves.
  {apple(722, 170).on(ring, 1)},
  // 7. Each blue apple marks the straight line to a red one. No arc reaches the upper.
  {blue(520, 148), apple(1027, -50), blue(600, 237), apple(960, 200)},
  // 8. A gate that lets a straight arrow through.
  {blue(520, 246), trunk(905, 105), trunk(905, 310), painted(979, 200)},
  // 9. Thread two trunks, then lob over the rotten one.
  {broken(855, 171), board(995, 262).turned(-90.27), trunk(550, 244), trunk(647, 118),
   painted(701, 229).turned(-41.59).sized(0.5).on(rising, 2)},
  // 10. The longest bow, and a board that is beyond even that.
  {blue(450, 160), apple(740, 31), blue(570, 240), apple(1175, 178), blue(690, 330), painted(1471, -90)},
  // 11. Two rafts drift in and out of the lee of rotten trunks.
  {broken(400, 240), board(540, 380).turned(-90.27).sized(0.53).on(slide, -2),
   broken(600, 190), board(735, 330).turned(-90.27).sized(0.53).on(slide, 2)},
  // 12. Three lifts, each shielding the next.
  {board(560, 220).turned(-0.24).sized(0.53).on(lift, 2), board(750, 150).turned(-0.24).sized(0.53).on(lift, 2),
   painted(963, 260).turned(-40.11).sized(0.8).on(lift, -2)},
  // 13. Five apples and three arrows: the pink ones under the arch make up the rest.
  {apple(520, 300), apple(600, 180), apple(715, 130), apple(830, 180), apple(911, 300),
   pink(660, 310), pink(770, 310)},
  // 14. Two cogs that turn against each other, and spare arrows far behind them.
  {apple(590, 130).on(ring, -1), apple(730, 170).on(ring, 1), pink(889, 330)},
  // 15. Boards that lean away: shoot at the sky and let the arrow drop.
  {board(560, 370).turned(-128.84).sized(0.81).on(slide, -2),
   board(750, 260).turned(-128.84).sized(0.81).on(slide, 2), board(884, 370).turned(-128.84).sized(0.81)},
  // 16. A raft and a lift, and one spare arrow for the two rotten trunks.
  {broken(450, 260), painted(640, 375).turned(-90.92).sized(0.57).on(slide, 2),
   broken(700, 80), board(792, 170).sized(0.58).on(lift, 2)},
  // 17. Three boards juggle behind a piston.
  {board(793, 208).turned(-48.43).sized(0.58).on(ring, 2), trunk(645, 210).on(lift, 2),
   board(791, 207).turned(-48.43).sized(0.58).on(rising, 2),
   board(792, 208).turned(-48.43).sized(0.58).on(falling, 2)},
  // 18. High, low and far, past a slow piston and a quick one.
  {blue(430, 140), blue(470, 320), board(590, 10).turned(27.19).sized(0.61), trunk(690, 210).on(lift, -1),
   board(800, 350).turned(-30.75).sized(0.61), trunk(910, 130).on(lift, 2), painted(1008, 170).sized(0.6)},
  // 19. Organ pipes: wait until all four leave a line open.
  {blue(385, 110), blue(420, 210), blue(455, 310),
   trunk(560, 190).on(lift, -1), trunk(650, 160).on(lift, -1), trunk(740, 130).on(lift, -1),
   trunk(830, 100).on(lift, -1), trunk(740, 360),
   board(940, 0).sized(0.57), painted(978, 125).sized(0.6), board(900, 240).sized(0.57)},
  // 20. A wheel on each side of a piston. Four apples, so the pink one is a must.
  {pink(430, 230), apple(520, 350), apple(550, 110).on(ring, 2), trunk(660, 200).on(lift, 2),
   apple(770, 230).on(ring, 2), apple(855, 110)},
  // 21. Three trunks stir the air above a row of sitting targets.
  {trunk(440, 170).on(ring, 2), trunk(620, 50).on(ring, 2), trunk(800, 90).on(ring, 2),
   apple(570, 340), board(720, 345).turned(-52.7).sized(0.57), painted(889, 340).turned(-48.47).sized(0.6)},
  // 22. Three lifts on the way to a big board behind a slow door.
  {pink(450, 130), blue(450, 300), board(570, 220).turned(2.17).sized(0.54).on(lift, 2),
   board(720, 280).turned(-44.31).sized(0.54).on(lift, 2), board(860, 290).turned(-44.31).sized(0.54).on(lift, 2),
   trunk(990, 90).sized(0.73).on(lift, 0.5), painted(1071, 110)},
  // 23. Two boards lie at the foot of a post, where only a dropping arrow lands.
  {board(460, 340).turned(-52.41).sized(0.54), trunk(540, 345).sized(0.47, 1.13),
   board(620, 380).turned(-108.52).sized(0.54), board(745, 370).turned(-111.1).sized(0.54),
   trunk(630, 130).sized(0.5, 0.83).on(lift, 0.5), apple(700, 150), pink(794, 210)},
  // 24. A sliding lid over two boards, and the pink apple up on the shelf.
  {trunk(410, 190).turned(-1.15).sized(0.48, 0.79).on(lift, 3), board(490, 90).turned(-33.61).sized(0.54),
   pink(590, 128), trunk(590, 165).turned(88.36).sized(0.48, 0.79), board(700, 100).turned(-33.61).sized(0.54),
   trunk(720, 290).turned(88.36).sized(0.48, 0.79).on(slide, 2),
   board(620, 380).turned(-90.32).sized(0.54).on(slide, 2), board(729, 370).turned(-90.32).sized(0.54)},
  // 25. The vault: two rotten doors and the apple take three straight shots, and pink apples pay for them.
  {blue(410, 110), blue(470, 60), blue(545, 40), broken(470, 335), pink(540, 375),
   trunk(677, 148).turned(-90.98).sized(0.44, 1), trunk(783, 150).turned(-90.98).sized(0.44, 1),
   trunk(889, 152).turned(-90.98).sized(0.44, 1), trunk(995, 154).turned(-90.98).sized(0.44, 1),
   trunk(1035, 221).turned(-0.36).sized(0.44, 1), broken(690, 204), broken(850, 207), apple(975, 222),
   broken(760, 66), pink(850, 116), broken(930, 70)},
  // 26. Each board has a shutter that slides across its face.
  {trunk(490, 265).turned(-49.01).sized(0.44, 1.02).on(rising, 0.5), board(545, 330).turned(-44.17).sized(0.47, 0.56),
   trunk(680, 240).turned(-49.01).sized(0.44, 1.02).on(rising, 2), board(735, 305).turned(-44.17).sized(0.47, 0.56),
   trunk(872, 215).turned(-49.01).sized(0.44, 1.02).on(rising, 2), painted(927, 280).turned(-47.44).sized(0.47, 0.56)},
  // 27. Drawers: everything slides, one above another.
  {pink(560, 90).on(slide, 2), trunk(590, 190).turned(-91.06).sized(0.37, 1).on(slide, 2),
   board(560, 300).turned(-90.62).sized(0.53, 0.64).on(slide, 2),
   trunk(790, 255).turned(-91.06).sized(0.37, 1).on(slide, 2),
   board(690, 380).turned(-90.62).sized(0.53, 0.64).on(slide, 2),
   board(800, 370).turned(-104.65).sized(0.53, 0.64), apple(829, 70).on(ring, 2)},
  // 28. Apples peep out from behind posts.
  {trunk(555, 230).sized(0.37, 1), apple(600, 220).on(lift, 2), trunk(725, 125).sized(0.37, 1),
   trunk(725, 290).sized(0.37, 1), apple(771, 200).on(lift, 2)},
  // 29. The long range: four distances, and nothing in the way.
  {pink(520, 120), board(700, 330).sized(0.53), board(900, 240).sized(0.53), board(1100, 150).sized(0.53),
   painted(1311, 220).sized(0.59)},
  // 30. A fairground: no two things move alike.
  {pink(430, 330), apple(520, 110).on(ring, 2), apple(680, 290).on(falling, 2), apple(810, 120).on(rising, 2),
   trunk(930, 260).sized(0.37, 1), painted(1016, 230).sized(0.58).on(lift, 2)},
  // 31. Every board hides behind a rotten trunk, and every trunk has a pink apple to pay for it.
  {pink(480, 150).on(lift, 2), broken(645, 255), board(700, 340).turned(-42.56).sized(0.53),
   pink(780, 80).on(lift, 2), broken(890, 230), board(940, 320).turned(-42.56).sized(0.53),
   pink(1010, 60), broken(1132, 205), painted(1179, 300).turned(-49.88).sized(0.6)},
  // 32. The first portal leads through a wall.
  {pink(420, 50), portal(490, 190).to({770, 130}, lift, 1),
   trunk(660, 70).sized(0.6, 1), trunk(660, 175).sized(0.6, 1), trunk(660, 280).sized(0.6, 1),
   apple(880, 160), apple(964, 230), apple(920, 310)},
  // 33. The way out patrols behind a wall: its place decides how far the arrow gets.
  {portal(480, 170).to({900, 70}, slide, 2),
   trunk(650, 50).turned(-1.65).sized(0.52, 0.87), trunk(652, 141).turned(-1.65).sized(0.52, 0.87),
   trunk(650, 232).turned(-1.65).sized(0.52, 0.87), trunk(652, 323).turned(-1.65).sized(0.52, 0.87),
   trunk(682, -12).turned(-89.35).sized(0.52, 0.87),
   apple(980, 130), apple(1080, 190), painted(1177, 230).sized(0.67).on(lift, 2)},
  // 34. A wall from the water to the sky, and both ends of the portal move.
  {portal(510, 170).on(lift, 1).to({850, 40}, ring, 2),
   trunk(700, -119).turned(-1.65).sized(0.52, 0.87), trunk(702, -31).turned(-1.65).sized(0.52, 0.87),
   trunk(700, 57).turned(-1.65).sized(0.52, 0.87), trunk(702, 145).turned(-1.65).sized(0.52, 0.87),
   trunk(700, 233).turned(-1.65).sized(0.52, 0.87), trunk(702, 321).turned(-1.65).sized(0.52, 0.87),
   trunk(700, 409).turned(-1.65).sized(0.52, 0.87), apple(1020, 120), apple(1130, 220), apple(1233, 330)},
  // 35. Through the wall, then down between pistons onto three lifts.
  {portal(480, 130).to({800, 20}, lift, 1.5),
   trunk(640, -110).sized(0.4, 1), trunk(642, -10).sized(0.4, 1), trunk(640, 90).sized(0.4, 1),
   trunk(642, 190).sized(0.4, 1), trunk(640, 290).sized(0.4, 1),
   trunk(950, 270).sized(0.4, 1).on(lift, -1), board(1070, 250).sized(0.51).on(lift, 2),
   trunk(1160, 240).sized(0.4, 1).on(lift, -1), board(1240, 250).sized(0.51).on(lift, 2),
   trunk(1330, 240).sized(0.4, 1).on(lift, -1), painted(1410, 250).sized(0.51).on(lift, 2)},
  // 36. A circling way in, and a darting way out.
  {apple(1027, 177), apple(953, 246), apple(873, 310), portal(514, 181).on(ring, 2).to({811, 221}, rising, 3),
   trunk(634, -79).sized(0.4, 1), trunk(632, 14).sized(0.4, 1), trunk(634, 105).sized(0.4, 1),
   trunk(636, 202).sized(0.4, 1), trunk(636, 300).sized(0.4, 1)},
  // 37. Three windows with a lift behind each. The last is tall, for the arrow comes to it from above.
  {trunk(600, 110).sized(0.4, 1), trunk(600, 340).sized(0.4, 1), board(650, 250).sized(0.43).on(lift, 2),
   trunk(815, 60).sized(0.4, 1), trunk(815, 330).sized(0.4, 1), board(865, 240).sized(0.43).on(lift, 2),
   trunk(1028, -60).sized(0.4, 1), trunk(1028, 290).sized(0.4, 1), board(1078, 170).sized(0.43).on(lift, 2)},
  // 38. Apples bounce between four posts.
  {trunk(480, 325).sized(0.4, 1), apple(690, 340).on(slide, 2), trunk(750, 325).sized(0.4, 1),
   apple(520, 130).on(rising, 2), trunk(645, 100).sized(0.4, 1), apple(770, 130).on(falling, 2),
   trunk(881, 150).sized(0.4, 1)},
  // 39. An orchard behind two rotten fences: pick apples, and spend them on gaps.
  {pink(430, 120), pink(430, 310), broken(560, -60), broken(560, 48), broken(560, 156), broken(560, 264),
   pink(670, 50), pink(700, 190), pink(660, 340), board(800, 270).sized(0.49),
   broken(910, -130), broken(910, -22), broken(910, 86), broken(910, 194),
   pink(1010, 60), pink(1030, 200), board(1100, 330).sized(0.49), board(1226, 200).sized(0.49)},
  // 40. The far board stands under a roof: catch the circling blue apple, then time the gate.
  {blue(480, 80).on(ring, 1), trunk(535, 340).sized(0.25, 0.89), board(600, 350).turned(-54.56).sized(0.43),
   trunk(830, 285).turned(-89.52).sized(0.38, 0.76).on(slide, 2), board(800, 360).turned(-54.56).sized(0.43),
   trunk(1000, 150).sized(0.25, 0.89).on(lift, 1.5), trunk(1100, 118).turned(-89.52).sized(0.38, 0.76),
   painted(1130, 170).sized(0.47)},
  // 41. Clockwork: four wheels and two pistons.
  {trunk(430, 200).sized(0.38, 0.76).on(lift, 1.5), board(560, 20).sized(0.41).on(ring, 2),
   board(560, 230).sized(0.41).on(ring, 2), trunk(690, 180).sized(0.38, 0.76).on(lift, 1.5), pink(720, 370),
   board(810, 40).sized(0.41).on(ring, 2), board(921, 220).sized(0.41).on(ring, 2)},
  // 42. A roof in two halves opens and shuts over boards that lie flat.
  {pink(480, 130), board(600, 370).turned(-91.58).sized(0.39),
   trunk(780, 210).turned(-41.03).sized(0.29, 1).on(rising, 1.5),
   trunk(975, 210).turned(43.78).sized(0.29, 1).on(falling, 1.5),
   board(940, 350).turned(-91.58).sized(0.39).on(slide, 2), board(1060, 375).turned(-91.58).sized(0.39),
   apple(1150, 200)},
  // 43. At the very end of the bow's reach, an apple runs under an umbrella.
  {apple(800, 100).on(ring, 2), board(1060, 220).sized(0.53),
   trunk(1394, 243).turned(-90.66).sized(0.32, 0.72).on(slide, 1.5), apple(1395, 299).on(slide, 2)},
  // 44. Three hooded apples want three straight shots, past moving gates.
  {blue(420, 20).on(ring, 2), blue(580, -40).on(ring, 2), blue(470, 340),
   trunk(700, 280).turned(-34.6).sized(0.32, 0.72).on(rising, 2),
   trunk(880, 130).turned(-0.64).sized(0.32, 0.72).on(lift, 1.5), trunk(900, 350).turned(-0.64).sized(0.32, 0.72),
   trunk(822, -88).turned(-34.6).sized(0.32, 0.72), apple(850, -35),
   trunk(962, 52).turned(-34.6).sized(0.32, 0.72), apple(990, 105),
   trunk(1064, 177).turned(-34.6).sized(0.32, 0.72), apple(1092, 230)},
  // 45. The greenhouse is entered by portal. Five targets, so both pink apples are a must.
  {pink(420, 130).on(lift, 2), pink(510, 270).on(lift, 2), portal(630, 170).to({1110, 190}, lift, 1.5),
   board(790, 385).turned(-115.61).sized(0.47), blue(930, 20).on(lift, 2), board(910, 385).turned(-115.61).sized(0.47),
   trunk(1020, 98).sized(0.22, 0.54), trunk(1020, 154).sized(0.22, 0.54), trunk(1020, 210).sized(0.22, 0.54),
   trunk(1020, 266).sized(0.22, 0.54), trunk(1020, 322).sized(0.22, 0.54),
   trunk(1046, 59).turned(-73.5).sized(0.22, 0.54), trunk(1100, 45).turned(-77.78).sized(0.22, 0.54),
   trunk(1155, 35).turned(-82.34).sized(0.22, 0.54), trunk(1211, 32).turned(-91.31).sized(0.22, 0.54),
   trunk(1267, 33).turned(-91.31).sized(0.22, 0.54), trunk(1323, 34).turned(-91.31).sized(0.22, 0.54),
   trunk(1379, 35).turned(-91.31).sized(0.22, 0.54), trunk(1435, 36).turned(-91.31).sized(0.22, 0.54),
   trunk(1589, 266).sized(0.22, 0.54), trunk(1589, 322).sized(0.22, 0.54),
   apple(1260, 190), apple(1350, 300), apple(1460, 230)},
  // 46. Two apples sit in rotten chimneys with moving lids, and the third behind them.
  {pink(440, 130), pink(540, 60), broken(600, 300), apple(655, 345), broken(710, 300),
   trunk(730, 235).turned(87.72).sized(0.26, 0.62).on(slide, 2), pink(772, 370),
   broken(835, 290), apple(890, 335), broken(945, 290),
   trunk(890, 140).turned(87.72).sized(0.26, 0.62).on(lift, 2), apple(999, 130)},
  // 47. All of it, with no arrow to spare: over, through and at last under the great wall.
  {pink(420, 150), pink(560, 340), portal(520, 40).to({930, -10}, lift, 2),
   blue(400, -40), blue(450, -110), blue(530, -150), blue(610, -130), blue(420, 340), blue(490, 380),
   trunk(660, 130).turned(-0.27).sized(0.5, 1).on(lift, 2), apple(720, 370),
   trunk(800, -231).turned(-0.27).sized(0.5, 1), trunk(802, -132).turned(-0.27).sized(0.5, 1),
   trunk(800, -33).turned(-0.27).sized(0.5, 1), trunk(802, 66).turned(-0.27).sized(0.5, 1),
   trunk(800, 165).turned(-0.27).sized(0.5, 1),
   apple(1060, -10), apple(1150, 70), pink(1040, -110), apple(1250, 20), apple(1330, -60),
   trunk(1340, 230).turned(-0.27).sized(0.5, 1).on(lift, 2),
   trunk(1485, 160).turned(-90.23).sized(0.5, 1), trunk(1590, 160).turned(-90.23).sized(0.5, 1), apple(1605, 235)},
}};
// clang-format on

}  // namespace

const Path& pathOf(Route route) { return kPaths.at(int(route)); }

StageRow& StageRow::turned(double degrees) {
  angle = degrees;
  return *this;
}

StageRow& StageRow::sized(double across, double along) {
  xscale = across;
  yscale = along;
  return *this;
}

StageRow& StageRow::on(Route route, double speed) {
  motion = {route, speed};
  return *this;
}

StageRow& StageRow::to(Vec2 partner, Route route, double speed) {
  partnerAt = partner;
  partnerMotion = {route, speed};
  return *this;
}

std::span<const StageRow> stageRows(int stage) { return kStages.at(stage - 1); }

}  // namespace zorvi::archery
