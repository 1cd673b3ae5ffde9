// A skeleton as its file describes it, shared by everything that wears it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/skeleton/curve.h"

namespace zorvi {

// No bone, slot, attachment or animation.
inline constexpr int kNoIndex = -1;

// Things in order, each with a name of its own.
template <class T>
class NamedList {
 public:
  // Adds an item, or replaces the one of that name where it stands.
  int put(std::string_view name, T item) {
    const auto [place, isNew] = indices_.try_emplace(std::string(name), size());
    if (isNew) {
      names_.emplace_back(name);
      items_.emplace_back();
    }
    items_[place->second] = std::move(item);
    return place->second;
  }

  int find(std::string_view name) const {
    const auto found = indices_.find(name);
    return found == indices_.end() ? kNoIndex : found->second;
  }

  int size() const { return static_cast<int>(items_.size()); }
  const std::string& name(int index) const { return names_[index]; }
  const T& operator[](int index) const { return items_[index]; }
  T& operator[](int index) { return items_[index]; }

 private:
  std::vector<T> items_;
  std::vector<std::string> names_;
  ByName<int> indices_;
};

struct Bone {
  int parent = kNoIndex;  // always earlier in the list
  Vec2 joint;
  double angle = 0;
};

struct Slot {
  int bone = 0;
  int attachment = kNoIndex;
};

// A picture as it lies in the set-up pose.
struct Attachment {
  Sprite picture;
  int frame = 0;
  Affine placement;
  Colour tint;
  bool additive = false;
};

// What an attachment's name means in each skin, by skin. Where a skin has no picture, skin 0 serves.
using AttachmentBySkin = std::vector<Attachment>;

// What an animation can key on a bone, as it stands in the set-up pose.
struct BoneMotion {
  double x = 0, y = 0, angle = 0;
  double xscale = 1, yscale = 1, scale = 1;
};

struct BoneCurve {
  int bone = 0;
  double BoneMotion::*channel = nullptr;
  Curve curve;
};

struct SlotCurve {
  int slot = 0;
  Curve curve;
};

struct Animation {
  int length = 1;
  std::vector<BoneCurve> bones;
  std::vector<SlotCurve> alphas;
  std::vector<SlotCurve> attachments;  // step keys, whose values are indices of attachments
};

struct BoneShape {
  int bone = 0;
  Shape shape;
};

struct SkeletonData {
  double rate = 15;
  NamedList<Bone> bones;
  NamedList<Slot> slots;
  NamedList<AttachmentBySkin> attachments;
  std::vector<std::string> skins{"default"};
  NamedList<Animation> animations;
  std::vector<BoneShape> shapes;

  // None if the attachment has no picture in this skin.
  const Attachment* inSkin(int attachment, std::size_t skin) const {
    const AttachmentBySkin& meanings = attachments[attachment];
    if (skin < meanings.size() && meanings[skin].picture) return &meanings[skin];
    return !meanings.empty() && meanings[0].picture ? &meanings[0] : nullptr;
  }
};

// Whether this attachment name empties a slot.
inline bool meansNoAttachment(std::string_view name) {
  return name.empty() || name == "trasparente" || name == "invisible";
}

}  // namespace zorvi
