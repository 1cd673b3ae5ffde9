// What each stage is to hold, wherever its objects are put. B1 and B2 are the boards; TA, PA and LA the
// target, pink and light-blue apples; TR a trunk, BT a rotten one; PO a portal and PP its partner.
#pragma once

#include <array>
#include <string_view>

namespace zorvi {

// One row of the table; stage n is row n - 1. The texts are compared letter by letter, so order
// and spelling count. farthestX is compared within 0.05 and also sets the camera's distance: 821
// leaves it at -500, while 1334.6 gives -445 - 534.6 / 2 = -712.3. The change comes at 910.
// bowTier is the number at the end of the bow's picture name; in the table it rises with
// farthestX, from 0 at 939.7 to 1 at 964.
struct StageSummary {
  // Code and count of each kind present, in the order of the test's list of codes and not of the
  // alphabet. Kinds a stage lacks are left out. A portal's partner isn't counted either, so "PO 1"
  // stands for the pair.
  std::string_view objects;
  // Sorted as text, with one entry per moving object, so two boards alike appear twice. "B1 p4 -2"
  // comes before "B1 p4 2" because the minus sign sorts first. The number after p is the path's
  // value as an integer. The portal's partner does appear here, as PP.
  std::string_view moving;          // path and speed of each moving object
  // Sorted as text and without repeats: three trunks of one size give a single entry. One number
  // means equal width and height, "0.47x1.13" a width and a height that differ. A size is listed
  // only if its width isn't 1, so a change of height alone wouldn't show.
  std::string_view angles, scales;  // those in use, other than 0 and 1
  double farthestX;
  int bowTier;
};

// clang-format off
inline constexpr std::array<StageSummary, 47> kStageSummaries{{
  {"B2 1", "", "", "", 821, 0},
  {"B2 1", "B2 p0 2", "", "", 821, 0},
  {"B1 1 B2 1", "", "", "", 901, 0},
  {"B1 2 B2 1", "", "B1 -37.62, B1 28.6", "B1 0.48, B2 0.48", 837.2, 0},
  {"TA 2", "", "", "", 737, 0},
  {"TA 1", "TA p0 1", "", "", 722, 0},
  {"TA 2 LA 2", "", "", "", 1027, 1},
  {"B2 1 LA 1 TR 2", "", "", "", 1019, 1},
  {"B1 1 B2 1 TR 2 BT 1", "B2 p2 2", "B1 -90.27, B2 -41.59", "B2 0.5", 995, 1},
  {"B2 1 TA 2 LA 3", "", "", "", 1511, 4},
  {"B1 2 BT 2", "B1 p4 -2, B1 p4 2", "B1 -90.27", "B1 0.53", 735, 0},
  {"B1 2 B2 1", "B1 p1 2, B1 p1 2, B2 p1 -2", "B1 -0.24, B2 -40.11", "B1 0.53, B2 0.8", 987.5, 1},
  {"TA 5 PA 2", "", "", "", 911, 0},
  {"TA 2 PA 1", "TA p0 -1, TA p0 1", "", "", 889, 0},
  {"B1 3", "B1 p4 -2, B1 p4 2", "B1 -128.84", "B1 0.81", 884, 0},
  {"B1 1 B2 1 BT 2", "B1 p1 2, B2 p4 2", "B2 -90.92", "B1 0.58, B2 0.57", 815.2, 0},
  {"B1 3 TR 1", "B1 p0 2, B1 p2 2, B1 p3 2, TR p1 2", "B1 -48.43", "B1 0.58", 808.4, 0},
  {"B1 2 B2 1 LA 2 TR 2", "TR p1 -1, TR p1 2", "B1 -30.75, B1 27.19", "B1 0.61, B2 0.6", 1032, 1},
  {"B1 2 B2 1 LA 3 TR 5", "TR p1 -1, TR p1 -1, TR p1 -1, TR p1 -1", "", "B1 0.57, B2 0.6", 1002, 1},
  {"TA 4 PA 1 TR 1", "TA p0 2, TA p0 2, TR p1 2", "", "", 855, 0},
  {"B1 1 B2 1 TA 1 TR 3", "TR p0 2, TR p0 2, TR p0 2", "B1 -52.7, B2 -48.47", "B1 0.57, B2 0.6", 904.9, 0},
  {"B1 3 B2 1 PA 1 LA 1 TR 1", "B1 p1 2, B1 p1 2, B1 p1 2, TR p1 0.5", "B1 -44.31, B1 2.17", "B1 0.54, TR 0.73", 1111, 1},
  {"B1 3 TA 1 PA 1 TR 2", "TR p1 0.5", "B1 -108.52, B1 -111.1, B1 -52.41", "B1 0.54, TR 0.47x1.13, TR 0.5x0.83", 794, 0},
  {"B1 4 PA 1 TR 3", "B1 p4 2, TR p1 3, TR p4 2", "B1 -33.61, B1 -90.32, TR -1.15, TR 88.36", "B1 0.54, TR 0.48x0.79", 729, 0},
  {"TA 1 PA 2 LA 3 TR 5 BT 5", "", "TR -0.36, TR -90.98", "TR 0.44x1", 1035, 1},
  {"B1 2 B2 1 TR 3", "TR p2 0.5, TR p2 2, TR p2 2", "B1 -44.17, B2 -47.44, TR -49.01", "B1 0.47x0.56, B2 0.47x0.56, TR 0.44x1.02", 939.7, 0},
  {"B1 3 TA 1 PA 1 TR 2", "B1 p4 2, B1 p4 2, PA p4 2, TA p0 2, TR p4 2, TR p4 2", "B1 -104.65, B1 -90.62, TR -91.06", "B1 0.53x0.64, TR 0.37x1", 829, 0},
  {"TA 2 TR 3", "TA p1 2, TA p1 2", "", "TR 0.37x1", 771, 0},
  {"B1 3 B2 1 PA 1", "", "", "B1 0.53, B2 0.59", 1334.6, 3},
  {"B2 1 TA 3 PA 1 TR 1", "B2 p1 2, TA p0 2, TA p2 2, TA p3 2", "", "B2 0.58, TR 0.37x1", 1039.2, 1},
  {"B1 2 B2 1 PA 3 BT 3", "PA p1 2, PA p1 2", "B1 -42.56, B2 -49.88", "B1 0.53, B2 0.6", 1194.5, 2},
  {"TA 3 PA 1 TR 3 PO 1", "PP p1 1", "", "TR 0.6x1", 964, 1},
  {"B2 1 TA 2 TR 5 PO 1", "B2 p1 2, PP p4 2", "TR -1.65, TR -89.35", "B2 0.67, TR 0.52x0.87", 1203.8, 2},
  {"TA 3 TR 7 PO 1", "PO p1 1, PP p0 2", "TR -1.65", "TR 0.52x0.87", 1233, 2},
  {"B1 2 B2 1 TR 8 PO 1", "B1 p1 2, B1 p1 2, B2 p1 2, PP p1 1.5, TR p1 -1, TR p1 -1, TR p1 -1", "", "B1 0.51, B2 0.51, TR 0.4x1", 1430.4, 3},
  {"TA 3 TR 5 PO 1", "PO p0 2, PP p2 3", "", "TR 0.4x1", 1027, 1},
  {"B1 3 TR 6", "B1 p1 2, B1 p1 2, B1 p1 2", "", "B1 0.43, TR 0.4x1", 1095.2, 1},
  {"TA 3 TR 4", "TA p2 2, TA p3 2, TA p4 2", "", "TR 0.4x1", 881, 0},
  {"B1 3 PA 7 BT 8", "", "", "B1 0.49", 1245.6, 2},
  {"B1 2 B2 1 LA 1 TR 4", "LA p0 1, TR p1 1.5, TR p4 2", "B1 -54.56, TR -89.52", "B1 0.43, B2 0.47, TR 0.25x0.89, TR 0.38x0.76", 1148.8, 2},
  {"B1 4 PA 1 TR 2", "B1 p0 2, B1 p0 2, B1 p0 2, B1 p0 2, TR p1 1.5, TR p1 1.5", "", "B1 0.41, TR 0.38x0.76", 937.4, 0},
  {"B1 3 TA 1 PA 1 TR 2", "B1 p4 2, TR p2 1.5, TR p3 1.5", "B1 -91.58, TR -41.03, TR 43.78", "B1 0.39, TR 0.29x1", 1150, 2},
  {"B1 1 TA 2 TR 1", "TA p0 2, TA p4 2, TR p4 1.5", "TR -90.66", "B1 0.53, TR 0.32x0.72", 1394, 3},
  {"TA 3 LA 3 TR 6", "LA p0 2, LA p0 2, TR p1 1.5, TR p2 2", "TR -0.64, TR -34.6", "TR 0.32x0.72", 1092, 1},
  {"B1 2 TA 3 PA 2 LA 1 TR 15 PO 1", "LA p1 2, PA p1 2, PA p1 2, PP p1 1.5", "B1 -115.61, TR -73.5, TR -77.78, TR -82.34, TR -91.31", "B1 0.47, TR 0.22x0.54", 1589, 4},
  {"TA 3 PA 3 TR 2 BT 4", "TR p1 2, TR p4 2", "TR 87.72", "TR 0.26x0.62", 999, 1},
  {"TA 6 PA 3 LA 6 TR 9 PO 1", "PP p1 2, TR p1 2, TR p1 2", "TR -0.27, TR -90.23", "TR 0.5x1", 1605, 4},
}};
// clang-format on

}  // namespace zorvi
