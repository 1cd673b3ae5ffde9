// Animated figures. assets/README.md tells how they are written.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/sprites/sprite.h"

namespace zorvi {

// Reads the skeletons of one file, each as a sprite whose box is that of its set-up pose. `picture` gives
// the picture of a name, or none. Throws std::runtime_error naming file and line.
std::vector<Sprite> parseSkeletons(std::string_view text, std::string_view file,
                                   const std::function<Sprite(std::string_view)>& picture);

// A bone as it is posed now.
struct BonePose {
  Vec2 position;          // of its joint, in the skeleton's coordinates
  double angle = 0;       // against its parent, its set-up angle included
  double worldAngle = 0;  // against the skeleton
  Affine fromSetUp;       // takes a point of the set-up pose to where the bone has carried it
};

// One picture of a posed skeleton.
struct SkeletonPiece {
  const SpriteData* picture = nullptr;
  int frame = 0;
  Affine mapping;  // from the picture's coordinates to the skeleton's
  Colour tint;
  double alpha = 1;
  bool additive = false;
};

// What the game does to whatever a slot shows. The offset is in the coordinates of the set-up pose.
struct SlotLook {
  Vec2 offset;
  Colour tint = kWhite;
  double alpha = 1;
};

// A skeleton in motion. It starts in its set-up pose with its first animation, if any, on track 0.
// A name that the skeleton does not know throws std::out_of_range.
class Skeleton {
 public:
  static constexpr int kTracks = 4;

  explicit Skeleton(const Sprite& sprite);
  Skeleton(const Skeleton& other);
  Skeleton& operator=(const Skeleton& other);
  ~Skeleton();

  // Starts an animation at frame 0, mixing from what the track played.
  void play(std::string_view animation, int track = 0);
  void clear(int track);
  // Empty when the track plays nothing.
  std::string_view animation(int track = 0) const;
  bool playing(std::string_view name, int track = 0) const { return animation(track) == name; }
  double frame(int track = 0) const;
  void setFrame(double frame, int track = 0);
  int frameCount(int track = 0) const;

  // Seconds of blending from one animation into another; none unless set.
  void setMix(std::string_view from, std::string_view to, double seconds);
  void setDefaultMix(double seconds);

  void setSkin(std::string_view skin);
  // "trasparente", "invisible" and "" empty the slot.
  void setAttachment(std::string_view slot, std::string_view attachment);
  // What the slot shows now; empty for nothing.
  std::string_view attachment(std::string_view slot) const;
  void setSlotLook(std::string_view slot, const SlotLook& look);
  // Makes an attachment of a picture: its origin on the slot's joint, turned by `angle` against the bone.
  void addAttachment(std::string_view name, const Sprite& picture, double angle = 0);
  // A factor on the bone's animated scale that holds until it is set again.
  void setBoneScale(std::string_view bone, double xscale, double yscale);

  // One game frame at an animation speed.
  void advance(double speed);

  BonePose bone(std::string_view name) const;
  // Back to front; good until the skeleton changes.
  std::span<const SkeletonPiece> pieces() const;
  // In the skeleton's coordinates, following the pose.
  const Shape& shape() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zorvi
