/*
 * Poses a skeleton on demand. Each instance combines the shared, read-only SkeletonData with its
 * own tracks, skin, slots and scales; the tracks produce a motion, the motion poses the bones, and
 * the bones place the pieces and the shape. Setters only change settings and mark results as
 * stale, while const getters work them out and store them in State. Those getters therefore write,
 * so one Skeleton must not be read from two threads at once without a lock.
 */
#include "platform/skeleton/skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/track.h"

namespace zorvi {

// The pose, the pieces and the shape are each worked out when first asked for after a change.
struct Skeleton::State {
  Sprite sprite;
  // Points into what `sprite` keeps alive, so a copied State stays valid: both copies hold the
  // same shared description.
  const SkeletonData* data = nullptr;

  std::array<Track, kTracks> tracks;
  std::map<std::pair<int, int>, double> mixes;
  double defaultMix = 0;
  std::size_t skin = 0;
  std::vector<int> given;  // by slot; indices past the skeleton's own attachments are those of `added`
  NamedList<Attachment> added;
  std::vector<Vec2> boneScales;
  std::vector<SlotLook> slotLooks;

  bool poseIsCurrent = false, piecesAreCurrent = false, shapeIsCurrent = false;
  Motion motion;
  std::vector<BonePose> bones;
  std::vector<std::optional<int>> keyed;  // by slot: the attachment that an animation puts there
  std::vector<SkeletonPiece> pieces;
  Shape shape;

  [[noreturn]] void failFor(std::string_view what, std::string_view name) const {
    throw std::out_of_range(fmt::format("skeleton {} has no {} \"{}\"", sprite->name, what, name));
  }

  template <class T>
  int indexIn(const NamedList<T>& list, std::string_view what, std::string_view name) const {
    const int index = list.find(name);
    if (index == kNoIndex) failFor(what, name);
    return index;
  }

  int animationNamed(std::string_view name) const { return indexIn(data->animations, "animation", name); }

  int attachmentNamed(std::string_view name) const {
    if (meansNoAttachment(name)) return kNoIndex;
    // Names added at run time hide the skeleton's own. With five own attachments the first added
    // one is index 5, and readers take the five off again.
    if (const int index = added.find(name); index != kNoIndex) return data->attachments.size() + index;
    return indexIn(data->attachments, "attachment", name);
  }

  // Needs pose() to have filled `keyed`. An animation that keys a slot to kNoIndex empties it;
  // only a slot without a key falls back to what was given.
  int shownOn(int slot) const { return keyed[slot].value_or(given[slot]); }

  void moved() { poseIsCurrent = piecesAreCurrent = shapeIsCurrent = false; }
  void pose();
  void poseBone(int index);
  void addPiece(int slot);
};

void Skeleton::State::pose() {
  if (std::exchange(poseIsCurrent, true)) return;
  motion.bones.assign(data->bones.size(), {});
  motion.alphas.assign(data->slots.size(), 1);
  keyed.assign(data->slots.size(), std::nullopt);
  // Later tracks win where two key the same slot's attachment. These keys are steps, so the value
  // read is a whole index and the cast loses nothing.
  for (const Track& track : tracks) {
    if (track.animation() == kNoIndex) continue;
    track.apply(*data, motion);
    for (const SlotCurve& keys : data->animations[track.animation()].attachments) {
      keyed[keys.slot] = static_cast<int>(keys.curve.at(track.frame()));
    }
  }
  bones.resize(data->bones.size());
  for (int bone = 0; bone < data->bones.size(); ++bone) poseBone(bone);
}

void Skeleton::State::poseBone(int index) {
  const Bone& bone = data->bones[index];
  const BoneMotion& move = motion.bones[index];
  const BonePose parent = bone.parent == kNoIndex ? BonePose{} : bones[bone.parent];
  // Joints are in set-up coordinates, so a point is shifted to the joint, scaled and turned, then
  // put back. With the joint at 10 and a scale of 2, a point at 12 goes to 2, 4 and then 14.
  const Affine fromJoint =
      parent.fromSetUp * Affine::placed(bone.joint + Vec2{move.x, move.y},
                                        move.xscale * move.scale * boneScales[index].x,
                                        move.yscale * move.scale * boneScales[index].y, move.angle);
  // The set-up angle goes only into the reported angles, as placements already include it: a bone
  // set up at 30 and moved by 10 reports 40 but carries its pictures round by 10.
  const double angle = bone.angle + move.angle;
  bones[index] = {fromJoint.origin, angle, parent.worldAngle + angle,
                  fromJoint * Affine{.origin = bone.joint * -1}};
}

void Skeleton::State::addPiece(int slot) {
  const int shown = shownOn(slot);
  if (shown == kNoIndex || motion.alphas[slot] <= 0) return;
  const int own = data->attachments.size();
  const Attachment* attachment = shown < own ? data->inSkin(shown, skin) : &added[shown - own];
  if (attachment == nullptr) return;

  const int bone = data->slots[slot].bone;
  const SlotLook& look = slotLooks[slot];
  Affine mapping = bones[bone].fromSetUp * Affine{.origin = look.offset};
  // Placements from the file are in set-up coordinates, but an added picture lies relative to its
  // joint. The set-up angles up the chain give the bone's direction: 30 under a parent of 60 makes
  // 90.
  if (shown >= own) {
    double setUpAngle = 0;
    for (int link = bone; link != kNoIndex; link = data->bones[link].parent)
      setUpAngle += data->bones[link].angle;
    mapping = mapping * Affine::placed(data->bones[bone].joint, 1, 1, setUpAngle);
  }
  // Alpha curves can pass 1, as easing `back` does by about a tenth of the way, so the value is
  // capped before the slot's own alpha applies.
  pieces.push_back({attachment->picture.get(), attachment->frame, mapping * attachment->placement,
                    attachment->tint * look.tint, std::min(motion.alphas[slot], 1.0) * look.alpha,
                    attachment->additive});
}

Skeleton::Skeleton(const Sprite& sprite) : state_(std::make_unique<State>()) {
  if (!sprite || !sprite->skeleton) throw std::invalid_argument("a skeleton needs a skeleton's sprite");
  const SkeletonData& data = *sprite->skeleton;
  state_->sprite = sprite;
  state_->data = &data;
  state_->boneScales.assign(data.bones.size(), {1, 1});
  state_->slotLooks.resize(data.slots.size());
  for (int slot = 0; slot < data.slots.size(); ++slot) state_->given.push_back(data.slots[slot].attachment);
  if (data.animations.size() > 0) state_->tracks[0].play(0, 0);
}

Skeleton::Skeleton(const Skeleton& other) : state_(std::make_unique<State>(*other.state_)) {}

Skeleton& Skeleton::operator=(const Skeleton& other) {
  if (this != &other) *state_ = *other.state_;
  return *this;
}

Skeleton::~Skeleton() = default;

void Skeleton::play(std::string_view animation, int track) {
  const int next = state_->animationNamed(animation);
  Track& played = state_->tracks.at(track);
  // Looked up before play replaces the track's animation. An idle track finds no entry, since
  // setMix stores real animations only, and gets the default.
  const auto mix = state_->mixes.find({played.animation(), next});
  played.play(next, mix == state_->mixes.end() ? state_->defaultMix : mix->second);
  state_->moved();
}

void Skeleton::clear(int track) {
  state_->tracks.at(track).clear();
  state_->moved();
}

std::string_view Skeleton::animation(int track) const {
  const int index = state_->tracks.at(track).animation();
  if (index == kNoIndex) return {};
  return state_->data->animations.name(index);
}

double Skeleton::frame(int track) const { return state_->tracks.at(track).frame(); }

void Skeleton::setFrame(double frame, int track) {
  state_->tracks.at(track).setFrame(*state_->data, frame);
  state_->moved();
}

int Skeleton::frameCount(int track) const {
  const int index = state_->tracks.at(track).animation();
  return index == kNoIndex ? 0 : state_->data->animations[index].length;
}

void Skeleton::setMix(std::string_view from, std::string_view to, double seconds) {
  state_->mixes[{state_->animationNamed(from), state_->animationNamed(to)}] = seconds;
}

void Skeleton::setDefaultMix(double seconds) { state_->defaultMix = seconds; }

void Skeleton::setSkin(std::string_view skin) {
  const std::vector<std::string>& skins = state_->data->skins;
  const auto found = std::ranges::find(skins, skin);
  if (found == skins.end()) state_->failFor("skin", skin);
  state_->skin = found - skins.begin();
  // The pose and the shape do not depend on the skin, so they stay.
  state_->piecesAreCurrent = false;
}

void Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
  // An attachment keyed by a running animation still hides the one given here.
  state_->given[state_->indexIn(state_->data->slots, "slot", slot)] = state_->attachmentNamed(attachment);
  state_->piecesAreCurrent = false;
}

std::string_view Skeleton::attachment(std::string_view slot) const {
  state_->pose();
  const int shown = state_->shownOn(state_->indexIn(state_->data->slots, "slot", slot));
  if (shown == kNoIndex) return {};
  const int own = state_->data->attachments.size();
  return shown < own ? state_->data->attachments.name(shown) : state_->added.name(shown - own);
}

void Skeleton::setSlotLook(std::string_view slot, const SlotLook& look) {
  state_->slotLooks[state_->indexIn(state_->data->slots, "slot", slot)] = look;
  state_->piecesAreCurrent = false;
}

void Skeleton::addAttachment(std::string_view name, const Sprite& picture, double angle) {
  if (!picture || picture->skeleton)
    throw std::invalid_argument(fmt::format("attachment {} needs a picture", name));
  // Slots hold indices, so replacing an added picture changes the slots that show it, while a slot
  // set earlier to an own attachment of this name keeps that until it is set again.
  state_->added.put(name, {.picture = picture, .placement = Affine::placed({}, 1, 1, angle)});
  state_->piecesAreCurrent = false;
}

void Skeleton::setBoneScale(std::string_view bone, double xscale, double yscale) {
  const Vec2 scale{xscale, yscale};
  // Callers may set the same scale every frame; the pose is dropped only when it differs.
  if (std::exchange(state_->boneScales[state_->indexIn(state_->data->bones, "bone", bone)], scale) != scale) {
    state_->moved();
  }
}

void Skeleton::advance(double speed) {
  for (Track& track : state_->tracks) track.advance(*state_->data, speed);
  state_->moved();
}

BonePose Skeleton::bone(std::string_view name) const {
  state_->pose();
  return state_->bones[state_->indexIn(state_->data->bones, "bone", name)];
}

std::span<const SkeletonPiece> Skeleton::pieces() const {
  if (!std::exchange(state_->piecesAreCurrent, true)) {
    state_->pose();
    state_->pieces.clear();
    // Slots are visited in the order of their list, which is what puts the pieces back to front.
    for (int slot = 0; slot < state_->data->slots.size(); ++slot) state_->addPiece(slot);
  }
  return state_->pieces;
}

const Shape& Skeleton::shape() const {
  // Without shapes of its own the skeleton answers with the sprite's fixed shape, which the pose
  // does not move.
  if (state_->data->shapes.empty()) return state_->sprite->shape;
  if (!std::exchange(state_->shapeIsCurrent, true)) {
    state_->pose();
    state_->shape = {};
    for (const auto& [bone, shape] : state_->data->shapes)
      state_->shape.add(shape, state_->bones[bone].fromSetUp);
  }
  return state_->shape;
}

}  // namespace zorvi
