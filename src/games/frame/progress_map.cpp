/*
 * Draws a scrolling path that fills segment by segment up to a run's score, with flags for that
 * score and the best. The map spawns its tiles, segments, flags and frame as separate instances,
 * but draws them itself so that the path can be clipped to one window. An update scrolls if the
 * last fill step was still moving, eases the window down and then advances the fill. The pieces
 * keep their resting heights throughout, and the window's remaining drop is added only in drawing.
 */
#include "games/frame/progress_map.h"

#include "games/frame/pieces.h"

namespace zorvi {
namespace {

constexpr Rect kWindow = Rect::sized(229, 136, 396, 209);
constexpr double kPathY = 240;
// Ten points fill one segment, so a value of 250 falls in segment 25, the last index that
// kSegments allows. A higher cap without more segments would send fill() past the end of gif_.
constexpr int kPointsPerSegment = 10, kMostShown = 250;
constexpr std::array<double, 7> kFirstSegments{560, 494, 425, 359, 290, 221, 155};
constexpr double kSegmentSpacing = 66, kSegmentLength = 72;
constexpr std::array<double, 6> kTiles{427, 65, -293, -657, -1018, -1390};
constexpr int kRestingFrame = 4;
constexpr double kFillSpeed = 2, kTopScrollSpeed = 2.3;

// Past the table, segments go on leftward at even spacing: number 8 lies at 155 - 66 * 2 = 23.
double segmentX(int number) {
  const int last = kFirstSegments.size() - 1;
  return number <= last ? kFirstSegments.at(number)
                        : kFirstSegments.back() - kSegmentSpacing * (number - last);
}

// Odd ones are mirrored: the path zigzags and the tiles join.
double flip(int number) { return number % 2 == 0 ? 1 : -1; }

}  // namespace

ProgressMap& ProgressMap::show(World& world, const std::string& prefix, int best, int score) {
  return world.spawnAs<ProgressMap>(prefix + "surface2", kWindow.left, -100, -11, prefix, best, score);
}

ProgressMap::ProgressMap(std::string prefix, int best, int score)
    : prefix_(std::move(prefix)),
      best_(std::clamp(best, 0, kMostShown)),
      score_(std::clamp(score, 0, kMostShown)) {}

Instance& ProgressMap::piece(const char* kind, Vec2 at, double atDepth) {
  Instance& made = spawn(prefix_ + kind, at.x, at.y, atDepth);
  made.drawsItself = false;
  return made;
}

Handle<> ProgressMap::flag(const char* kind, int value) {
  const int segment = value / kPointsPerSegment;
  // A value of 37 gives segment 3 and 7 points, so the flag stands 72 * 7 / 10 = 50.4 along it.
  // Odd segments flip the height to match their mirrored picture.
  const Vec2 along =
      Vec2{34, -12} + towards(200, kSegmentLength * (value % kPointsPerSegment) / kPointsPerSegment);
  return piece(kind, {segmentX(segment) + along.x, kPathY + along.y * flip(segment)}, depth - 20);
}

void ProgressMap::create() {
  for (int i = 0; i < kSegments; ++i) {
    Instance& segment = piece("gif", {segmentX(i), kPathY}, std::min(-15 + i, -10));
    segment.yscale = flip(i);
    segment.holdFrame(i == 0 ? 0 : kRestingFrame);
    gif_.emplace_back(segment);
  }
  for (const double tileX : kTiles) {
    const double mirror = flip(int(tiles_.size()));
    tiles_.emplace_back(piece("mapa", {tileX, kPathY}, -15))->xscale = mirror;
  }
  frame_ = piece("marcomapa", {kTiles[0], kPathY + 10}, -17);
  flags_ = {flag("bandera", best_), flag("banderaAmarilla", score_)};
}

void ProgressMap::update() {
  if (below(velocidadmapa_, kTopScrollSpeed)) velocidadmapa_ += 0.01;
  // Scrolling stops once the last tile has reached the first one's starting place, so the tiles
  // don't run out on the left.
  if (moving_ && tiles_.back()->x < kTiles[0]) scroll();
  y += (kWindow.top - y) / 10;
  fill();
}

void ProgressMap::scroll() {
  for (const auto* pieces : {&tiles_, &gif_, &flags_}) {
    for (const Handle<>& moved : *pieces) moved->x += velocidadmapa_;
  }
  audio().playOnce("sound_mapa");
}

void ProgressMap::fill() {
  Instance& segment = *gif_.at(filling_);
  const int lastFrame = segment.frameCount() - 1;
  const bool isTheRuns = filling_ == score_ / kPointsPerSegment;
  // Segments before the score's own fill to their last frame, and that one only in part: with 37
  // points and a last frame of 20, segment 3 stops at 20 * 7 / 10 = 14. A stop at or under the
  // current frame ends the fill at once.
  const int stop = isTheRuns ? lastFrame * (score_ % kPointsPerSegment) / kPointsPerSegment : lastFrame;
  moving_ = below(segment.frame(), stop);
  segment.animationSpeed = moving_ ? kFillSpeed : 0;
  if (moving_) return;
  if (isTheRuns) {
    terminomapa_ = true;
  } else {
    ++filling_;
  }
}

void ProgressMap::drawOverlay(Canvas& canvas) {
  const double drop = y - kWindow.top;
  const auto drawOn = [&](const Canvas& on, const Handle<>& drawn) {
    Look look = drawn->look();
    look.y += drop;
    on.draw(*drawn, look);
  };
  const Canvas window = canvas.clipped(Rect::sized(x, y, kWindow.width(), kWindow.height()));
  for (const Handle<>& tile : tiles_) drawOn(window, tile);
  // Each segment ends in its number's disc, which lies over the start of the next.
  for (int i = kSegments - 1; i >= 0; --i) drawOn(window, gif_[i]);
  for (int i = 0; i < kSegments; ++i) {
    const Vec2 at = gif_[i]->position() + Vec2{-33, 11 * flip(i) + drop};
    if (std::abs(at.x - kWindow.centre().x) > kWindow.width() / 2 + 20) continue;
    window.text(std::to_string(i + 1), {.x = at.x, .y = at.y, .scale = 0.7, .colour = kBlack});
  }
  for (const Handle<>& planted : flags_) drawOn(window, planted);
  drawOn(canvas, frame_);
}

void ProgressMap::destroyed() {
  // The pieces are instances of their own, so the map has to take them with it.
  for (const auto* pieces : {&tiles_, &gif_, &flags_}) {
    for (const Handle<>& gone : *pieces) gone.destroy();
  }
  frame_.destroy();
}

void addProgressMap(Content& content, const std::string& prefix, const std::string& tilePicture) {
  addOverlayKinds(content, {{prefix + "surface2", ""},
                            {prefix + "gif", "spr_j3_gifmapa"},
                            {prefix + "mapa", tilePicture},
                            {prefix + "marcomapa", "spr_run_mapFrame"},
                            {prefix + "bandera", "spr_run_bestFlag"},
                            {prefix + "banderaAmarilla", "spr_run_scoreFlag"}});
}

}  // namespace zorvi
