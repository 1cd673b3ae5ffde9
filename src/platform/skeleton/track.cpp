/*
 * Plays a stack of animation layers, oldest first, where the last is the current one and those
 * before it are being faded out. play starts or stacks a layer, advance moves frames and weights
 * once per game frame, and apply samples the oldest layer and blends the later ones over it in
 * order. advance drops the layers beneath one at full weight, so the stack shrinks back once a mix
 * is over.
 */
#include "platform/skeleton/track.h"

#include <algorithm>
#include <cmath>

namespace zorvi {
namespace {

// A channel that sample can write but that is left out here would keep the older layer's value
// during a mix, then jump at its end.
constexpr double BoneMotion::*kChannels[] = {&BoneMotion::x,      &BoneMotion::y,      &BoneMotion::angle,
                                             &BoneMotion::xscale, &BoneMotion::yscale, &BoneMotion::scale};

void sample(const Animation& animation, double frame, Motion& motion) {
  // Channels without a curve keep what the motion held before, which apply relies on.
  for (const BoneCurve& keyed : animation.bones)
    motion.bones[keyed.bone].*keyed.channel = keyed.curve.at(frame);
  for (const SlotCurve& keyed : animation.alphas) motion.alphas[keyed.slot] = keyed.curve.at(frame);
}

void blend(Motion& motion, const Motion& target, double weight) {
  for (std::size_t i = 0; i < motion.bones.size(); ++i) {
    // From 350 to 10 the remainder of 340 is -20, so the bone starts at -10 and is at 0 halfway.
    BoneMotion& bone = motion.bones[i];
    // Whole turns are dropped, so that a bone takes the short way round.
    bone.angle = target.bones[i].angle + std::remainder(bone.angle - target.bones[i].angle, 360);
    for (const auto channel : kChannels)
      bone.*channel = std::lerp(bone.*channel, target.bones[i].*channel, weight);
  }
  for (std::size_t i = 0; i < motion.alphas.size(); ++i) {
    motion.alphas[i] = std::lerp(motion.alphas[i], target.alphas[i], weight);
  }
}

}  // namespace

// Playing the current animation again restarts it at frame 0.
void Track::play(int animation, double mixSeconds) {
  if (layers_.empty() || mixSeconds <= 0) {
    layers_.assign(1, {.animation = animation});
  } else {
    // A mix lasting 10 game frames gains 0.1 in each.
    layers_.push_back(
        {.animation = animation, .weight = 0, .weightStep = 1 / (mixSeconds * kFramesPerSecond)});
  }
}

void Track::setFrame(const SkeletonData& data, double frame) {
  if (layers_.empty()) return;
  const int length = data.animations[animation()].length;
  // The very end can be asked for, to hold the last pose.
  layers_.back().frame = frame == length ? frame : wrap(frame, length);
}

void Track::advance(const SkeletonData& data, double speed) {
  const double step = speed * data.rate / kFramesPerSecond;
  std::size_t firstSeen = 0;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    Layer& layer = layers_[i];
    const double length = data.animations[layer.animation].length;
    if (i + 1 < layers_.size()) {
      // One that is on its way out stops at its end rather than starting over.
      layer.frame = std::clamp(layer.frame + step, 0.0, length);
    } else if (step != 0) {
      // A zero step skips this, so a frame that setFrame put at the very end stays there.
      layer.frame = wrap(layer.frame + step, length);
      if (atLeast(layer.frame, length)) layer.frame = 0;
    }
    // Mixing goes on even at speed 0.
    layer.weight += layer.weightStep;
    if (atLeast(layer.weight, 1)) firstSeen = i;
  }
  layers_.erase(layers_.begin(), layers_.begin() + static_cast<std::ptrdiff_t>(firstSeen));
}

void Track::apply(const SkeletonData& data, Motion& motion) const {
  if (layers_.empty()) return;
  // Later layers are sampled over the pose from before this track, so what they don't key fades
  // back to that and not to the older animation. A lone layer needs no copy.
  const Motion beneath = layers_.size() > 1 ? motion : Motion{};
  sample(data.animations[layers_[0].animation], layers_[0].frame, motion);
  for (std::size_t i = 1; i < layers_.size(); ++i) {
    Motion target = beneath;
    sample(data.animations[layers_[i].animation], layers_[i].frame, target);
    blend(motion, target, layers_[i].weight);
  }
}

}  // namespace zorvi
