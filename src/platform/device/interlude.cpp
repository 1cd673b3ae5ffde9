/*
 * Paints one frame of an animated scene: a balloon drifting over land at night and catching coins.
 * Everything is computed from the frame number and the overlay's size, with no state kept between
 * calls, so a frame can be drawn again or out of order with the same result. Layers go from back
 * to front, sky, hills, meadow, balloon and coins, and nearer ones move faster.
 */
#include "platform/device/interlude.h"

#include "platform/canvas/canvas.h"

namespace zorvi {
namespace {

constexpr Size kSkyPicture{16, 256};
constexpr int kStars = 26;
constexpr double kLandRepeat = 854;

// A cloud starts at fractions of the overlay; the bigger it is, the nearer and the faster.
struct Cloud {
  double across, down, scale;
};
// Listed from small to large, so that nearer clouds are drawn over farther ones.
constexpr Cloud kClouds[] = {{0.3, 0.3, 0.45}, {0.95, 0.24, 0.6}, {0.62, 0.52, 0.8}, {0.12, 0.62, 1}};
// How far beyond either side a cloud travels before it wraps round, to keep the jump out of sight.
constexpr double kCloudReach = 120;

constexpr int kCoins = 9, kFirstCatch = 50, kFramesBetweenCoins = 27, kBurstFrames = 20;
constexpr double kCoinSpeed = 3.4;

void drawSky(const Canvas& canvas, Vec2 size, int frame) {
  // Stretches the small picture over the whole overlay: at a width of 480 the xscale is 30.
  canvas.draw("spr_interlude_sky",
              {.xscale = size.x / kSkyPicture.width, .yscale = size.y / kSkyPicture.height});
  for (int star = 1; star <= kStars; ++star) {
    // Steps of no common measure scatter them evenly.
    canvas.draw("spr_interlude_spark", {.x = wrap(star * 0.7549, 1) * size.x,
                                        .y = wrap(star * 0.5698, 1) * size.y * 0.45,
                                        .scale = 0.45 + 0.25 * dsin(frame * 4 + star * 77)});
  }
  canvas.draw("spr_interlude_moon", {.x = size.x * 0.16, .y = size.y * 0.12});
  for (const Cloud& cloud : kClouds) {
    // The reach is added before wrapping and taken off when drawing, so at frame 0 a cloud stands
    // exactly at its fraction: 0.3 of 480 is 144.
    const double x =
        wrap(cloud.across * size.x + kCloudReach - frame * cloud.scale * 1.4, size.x + 2 * kCloudReach);
    canvas.draw("spr_interlude_cloud", {.x = x - kCloudReach,
                                        .y = cloud.down * size.y,
                                        .scale = cloud.scale,
                                        .alpha = 0.3 + 0.6 * cloud.scale});
  }
}

void drawLand(const Canvas& canvas, SpriteRef land, double bottom, int travelled) {
  // The second copy follows one repeat behind, filling the gap as the first slides off. After 900
  // units they stand at -46 and 808.
  const double left = -wrap(travelled, kLandRepeat);
  for (const double x : {left, left + kLandRepeat}) canvas.draw(land, {.x = x, .y = bottom});
}

// How far the balloon has bobbed from its place.
double bob(int frame) { return 16 * dsin(frame * 2.2); }

// Each coin comes at the height that the basket will have, and bursts into sparks on reaching it.
void drawCoins(const Canvas& canvas, Vec2 basket, int frame) {
  for (int coin = 0; coin < kCoins; ++coin) {
    // Coin 0 is caught in frame 50, coin 1 in 77 and the last in 266.
    const int caughtIn = kFirstCatch + coin * kFramesBetweenCoins;
    // Uses the bob of the frame of the catch, not of this one, so the coin flies level and meets
    // the basket there.
    const Vec2 caughtAt = basket + Vec2{0, bob(caughtIn)};
    // Negative while the coin is on its way, 0 to 1 during the burst; from 1 on nothing is drawn.
    // Coin 1 in frame 87 is at 0.5, with its sparks 36 out and at scale 0.6.
    const double burst = double(frame - caughtIn) / kBurstFrames;
    if (burst < 0) {
      canvas.draw("spr_interlude_coin", {.x = caughtAt.x + (caughtIn - frame) * kCoinSpeed,
                                         .y = caughtAt.y,
                                         .xscale = 0.7 + 0.3 * dcos(frame * 9 + coin * 50)});
    } else if (burst < 1) {
      for (int angle = 0; angle < 360; angle += 60) {
        const Vec2 at = caughtAt + towards(angle + coin * 20, 14 + 44 * burst);
        canvas.draw("spr_interlude_spark", {.x = at.x, .y = at.y, .scale = 1.2 * (1 - burst)});
      }
    }
  }
}

}  // namespace

void drawInterlude(const Canvas& canvas, Size overlay, int frame) {
  const Vec2 size{double(overlay.width), double(overlay.height)};
  drawSky(canvas, size, frame);
  drawLand(canvas, "spr_interlude_hills", size.y, frame);
  drawLand(canvas, "spr_interlude_meadow", size.y, frame * 2);

  const bool upright = size.y > size.x;
  const double scale = upright ? 1.25 : 0.8;
  const Vec2 balloon{size.x * 0.4, size.y * (upright ? 0.51 : 0.45)};
  canvas.draw(
      "spr_interlude_balloon",
      {.x = balloon.x, .y = balloon.y + bob(frame), .scale = scale, .angle = 3.5 * dcos(frame * 2.2)});
  // The basket's offset grows with the balloon's scale. The bob is left out here because
  // drawCoins() adds its own.
  drawCoins(canvas, balloon + Vec2{70, 70} * scale, frame);
}

}  // namespace zorvi
