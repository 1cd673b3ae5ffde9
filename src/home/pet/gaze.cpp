/*
 * Turns the finger's place into an offset for each pupil, once a frame. Directions, lengths and
 * weights persist between calls, so the pupils ease in and out.
 */
#include "home/pet/gaze.h"

namespace zorvi {
namespace {

constexpr double kReach = 10;
constexpr double kWeightStep = 0.05;

// 0 when looking straight along `blind`, growing to 1 a quarter turn from it.
double fadeTowards(double blind, double degrees) {
  // Wrapping gives the shorter way round: 350 degrees against 0 is 10 apart, hence 0.11.
  return std::min(1.0, std::abs(wrap(degrees - blind + 180, 360) - 180) / 90);
}

}  // namespace

std::array<Vec2, 2> Gaze::step(const std::array<Vec2, 2>& eyes, std::optional<Vec2> finger) {
  constexpr std::array<double, 2> kInward{0, 180};
  constexpr double kDown = 270;

  std::array<Vec2, 2> offsets;
  for (std::size_t i = 0; i < pupils_.size(); ++i) {
    Pupil& pupil = pupils_[i];
    if (finger) {
      pupil.dirOjos = direction(eyes[i], *finger);
      pupil.disOjo = kReach * fadeTowards(kInward[i], pupil.dirOjos);
      distanciaOjos_[i] = std::min(1.0, distanciaOjos_[i] + kWeightStep);
    } else {
      for (double& weight : distanciaOjos_) weight = std::max(0.0, weight - kWeightStep);
    }
    // Without a finger this shrinks the previous length, so the pupil returns along its last
    // direction.
    pupil.disOjo *= distanciaOjos_[i] * fadeTowards(kDown, pupil.dirOjos);
    offsets[i] = towards(pupil.dirOjos, pupil.disOjo);
  }
  return offsets;
}

}  // namespace zorvi
