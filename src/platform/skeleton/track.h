// One layer of a skeleton's motion.
#pragma once

#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace zorvi {

// The channels that can be blended, for every bone and slot.
struct Motion {
  std::vector<BoneMotion> bones;
  std::vector<double> alphas;
};

// Plays one animation, over those that it is still taking over from.
class Track {
 public:
  // kNoIndex when it plays nothing.
  int animation() const { return layers_.empty() ? kNoIndex : layers_.back().animation; }
  double frame() const { return layers_.empty() ? 0 : layers_.back().frame; }

  void play(int animation, double mixSeconds);
  void clear() { layers_.clear(); }
  void setFrame(const SkeletonData& data, double frame);
  void advance(const SkeletonData& data, double speed);

  // Overrides the channels that it keys.
  void apply(const SkeletonData& data, Motion& motion) const;

 private:
  struct Layer {
    int animation = 0;
    double frame = 0;
    double weight = 1;      // against all the earlier layers
    double weightStep = 0;  // what that gains each game frame
  };

  std::vector<Layer> layers_;
};

}  // namespace zorvi
