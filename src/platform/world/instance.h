#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/sprites/sprite.h"
#include "platform/world/content.h"
#include "platform/world/handle.h"
#include "platform/world/path.h"

namespace zorvi {

class Audio;
class Canvas;
class Input;
class Random;
class Skeleton;
class Storage;
class World;
struct KindEntry;
struct PromptAnswer;
struct VideoAnswer;
template <class T>
class Instances;

// A thing in the world. A frame runs `beginFrame`, `update` and `endFrame` of all instances in creation
// order, advances animations, then runs `draw`, `drawOverlay` and `endOverlay` from the greatest depth to the
// least. Paths move on just before `endFrame`. A constructor only keeps its arguments: the world is there
// from `create` on.
class Instance {
 public:
  Instance();
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance();

  virtual void create() {}
  virtual void roomStart() {}
  virtual void beginFrame() {}
  virtual void update() {}
  virtual void endFrame() {}
  // Unless overridden, an instance draws itself in whichever of these two belongs to its space.
  virtual void draw(Canvas& canvas);
  virtual void drawOverlay(Canvas& canvas);
  virtual void endOverlay() {}
  virtual void roomEnd() {}
  // Run by `destroy`, not at a room's end.
  virtual void destroyed() {}
  // Answers come between frames.
  virtual void promptAnswered(const PromptAnswer& /*answer*/) {}
  virtual void videoAnswered(const VideoAnswer& /*answer*/) {}

  double x = 0, y = 0, depth = 0;
  double xscale = 1, yscale = 1, angle = 0;
  double alpha = 1;
  Colour tint = kWhite;
  double animationSpeed = 1;
  Space space = Space::room;
  bool drawsItself = true;      // false for one that another instance draws
  bool persistent = false;      // outlives its room
  std::optional<PathRun> path;  // moves it after each update

  Vec2 position() const { return {x, y}; }
  void moveTo(Vec2 point) { x = point.x, y = point.y; }
  void moveBy(Vec2 step) { x += step.x, y += step.y; }
  void setScale(double scale) { xscale = yscale = scale; }

  const Sprite& sprite() const { return sprite_; }
  // Another skeleton starts afresh; another picture keeps the frame.
  void setSprite(SpriteRef sprite);
  // Of the picture, or of the skeleton's track 0.
  double frame() const;
  void setFrame(double frame);
  int frameCount() const;
  // Shows one frame and stays on it.
  void holdFrame(double frame);
  // The sprite's size at the instance's scale.
  double width() const { return sprite_ ? sprite_->width() * std::abs(xscale) : 0; }
  double height() const { return sprite_ ? sprite_->height() * std::abs(yscale) : 0; }
  Look look() const;

  bool hasSkeleton() const { return skeleton_ != nullptr; }
  Skeleton& skeleton() const;
  // Where a bone's joint is, in the instance's space.
  Vec2 bonePosition(std::string_view bone) const;

  // The collision shape as it stands now, and the box around it.
  const Shape& shape() const;
  Rect bounds() const { return shape().bounds(); }
  bool meets(const Shape& probe) const { return shape().meets(probe); }
  bool meets(const Instance& other) const { return meets(other.shape()); }
  bool boxMeets(const Shape& probe) const { return !shape().empty() && probe.meets(bounds()); }
  // A shape around the origin, in place of the sprite's.
  void setShape(Shape shape);

  const std::string& kindName() const;
  // Whether it is of this kind or of a child of it.
  bool is(std::string_view kind) const;
  bool alive() const { return alive_; }
  // It reads as gone at once; its memory stays until the running handler has returned.
  void destroy();
  InstanceId id() const { return id_; }

  Game& game() const { return *game_; }
  World& world() const;
  // The player's input, without the presses and releases of the frame in which the instance was made.
  const Input& input() const;
  Audio& audio() const;
  Random& random() const;
  Storage& storage() const;

  // Short for the world's calls of the same names.
  Instance& spawn(std::string_view kind, double atX, double atY, double atDepth) const;
  template <class T, class... Args>
  T& spawn(double atX, double atY, double atDepth, Args&&... args) const;
  template <class T, class... Args>
  T& spawnAs(std::string_view kind, double atX, double atY, double atDepth, Args&&... args) const;
  Instances<Instance> all(std::string_view kind) const;
  template <class T>
  Instances<T> all() const;
  template <class T>
  T* first() const;

 private:
  friend class World;

  void stepPath();
  void advance();

  Game* game_ = nullptr;
  const KindEntry* kind_ = nullptr;
  InstanceId id_;
  long madeIn_ = 0;  // the game's frame
  bool alive_ = true;
  Sprite sprite_;
  double frame_ = 0;
  std::unique_ptr<Skeleton> skeleton_;
  std::optional<Shape> ownShape_;
  mutable Shape placedShape_;
  mutable std::optional<Affine> shapePlacedBy_;
};

// The living instances of a kind or class, in creation order. A loop over them may create and destroy
// freely; it does not visit those created meanwhile. Good for the running handler only.
template <class T>
class Instances {
 public:
  explicit Instances(const std::vector<Instance*>& list) : list_(&list), size_(list.size()) {}

  class Iterator {
   public:
    Iterator(const Instances& range, std::size_t at) : list_(range.list_), size_(range.size_), at_(at) {
      skip();
    }
    T& operator*() const { return static_cast<T&>(*(*list_)[at_]); }
    Iterator& operator++() {
      ++at_;
      skip();
      return *this;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    void skip() {
      while (at_ < size_ && !(*list_)[at_]->alive()) ++at_;
    }
    const std::vector<Instance*>* list_;
    std::size_t size_, at_;
  };
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, size_}; }

  bool empty() const { return begin() == end(); }
  bool any() const { return !empty(); }
  T* first() const { return empty() ? nullptr : &*begin(); }
  int count() const {
    int found = 0;
    for (auto at = begin(); at != end(); ++at) ++found;
    return found;
  }

  // The first that passes a test, or none.
  template <class Test>
  T* find(Test test) const {
    for (T& instance : *this) {
      if (test(instance)) return &instance;
    }
    return nullptr;
  }
  // The first whose exact shape meets a probe.
  T* hit(const Shape& probe) const {
    return find([&](const T& instance) { return instance.meets(probe); });
  }
  // The first that meets another instance, that one itself left out.
  T* hit(const Instance& other) const {
    const Shape& probe = other.shape();
    return find([&](const T& instance) { return &instance != &other && instance.meets(probe); });
  }
  // The one whose position is nearest to a point.
  T* nearest(Vec2 point) const {
    T* best = nullptr;
    for (T& instance : *this) {
      if (!best || distance(instance.position(), point) < distance(best->position(), point)) best = &instance;
    }
    return best;
  }
  void destroy() const {
    for (T& instance : *this) instance.destroy();
  }

 private:
  const std::vector<Instance*>* list_;
  std::size_t size_;
};

}  // namespace zorvi
