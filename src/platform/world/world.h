#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/canvas/camera.h"
#include "platform/world/instance.h"

namespace zorvi {

class Painter;

// A kind in a running world, with the instances of it and of its children.
struct KindEntry {
  const Kind* row = nullptr;
  KindEntry* parent = nullptr;
  Sprite sprite;
  std::vector<Instance*> members;
};

// The current room and its instances. The name of an unknown kind or room throws std::out_of_range.
class World {
 public:
  World(Game& game, const Content& content);
  ~World();

  // Creates an instance and runs its `create`. One made in an update phase takes part in that phase.
  Instance& spawn(std::string_view kind, double x, double y, double depth);
  // The same with scale and angle set before `create` runs.
  Instance& spawn(const Placement& placement);
  // An instance of the one kind whose behaviour is T, made with these arguments.
  template <class T, class... Args>
  T& spawn(double x, double y, double depth, Args&&... args) {
    return make<T>(kindOf(typeid(T)), {x, y, depth}, std::forward<Args>(args)...);
  }
  // An instance of a named kind with the behaviour T: for a class that serves several kinds.
  template <class T, class... Args>
  T& spawnAs(std::string_view kind, double x, double y, double depth, Args&&... args) {
    return make<T>(entry(kind), {x, y, depth}, std::forward<Args>(args)...);
  }

  Instances<Instance> all() const { return Instances<Instance>(order_); }
  // The instances of a kind and of its children.
  Instances<Instance> all(std::string_view kind) const { return Instances<Instance>(entry(kind).members); }
  // The instances of a class and of the classes derived from it.
  template <class T>
  Instances<T> all() const {
    return Instances<T>(ofClass(typeid(T), [](Instance* any) { return dynamic_cast<T*>(any) != nullptr; }));
  }
  template <class T>
  T* first() const {
    return all<T>().first();
  }

  bool hasRoom(std::string_view name) const;
  const std::string& room() const { return room_->name; }
  // Grows with every room entered, restarts included.
  int roomVisit() const { return roomVisit_; }
  // These wait for the running handler; from a draw handler, for the end of the frame's drawing.
  void goTo(std::string_view name);
  void restartRoom() { nextRoom_ = room_; }
  void restartGame();

  Size overlay() const { return overlay_; }
  void setOverlay(Size size) { overlay_ = size; }
  // The room point at the overlay's top left corner, in a flat room.
  Vec2 view() const { return view_; }
  // Where an instance's point shows in the overlay.
  Vec2 onScreen(const Instance& instance, Vec2 point) const;

  // Set for a perspective room, by its camera in every frame; none again when the room ends.
  std::optional<Camera> camera;

 private:
  friend class Game;
  friend class Instance;
  using ClassTest = bool (*)(Instance*);
  struct ClassList {
    const std::type_info* type;
    ClassTest test;
    std::vector<Instance*> members;
  };

  template <class T, class... Args>
  T& make(KindEntry& kind, Vec3 at, Args&&... args) {
    Instance& made = adopt(std::unique_ptr<Instance>(new T(std::forward<Args>(args)...)), kind, at);
    made.create();
    return static_cast<T&>(made);
  }
  Instance& adopt(std::unique_ptr<Instance> owned, KindEntry& kind, Vec3 at);
  KindEntry& entry(std::string_view kind) const;
  KindEntry& kindOf(const std::type_info& type) const;
  const std::vector<Instance*>& ofClass(const std::type_info& type, ClassTest test) const;
  void remove(Instance& instance);
  void sweep();

  // The frame, as the game runs it.
  void update();
  void draw(Painter& painter);
  bool runPhase(void (Instance::*handler)());
  bool changeRoom();
  void followView();
  Projection sceneProjection() const;

  Game& game_;
  const Content& content_;
  mutable ByName<KindEntry> kinds_;
  mutable std::unordered_map<const std::type_info*, KindEntry*> kindOfClass_;
  mutable std::deque<ClassList> classes_;
  std::vector<InstanceSlot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::unique_ptr<Instance>> owned_;
  std::vector<Instance*> order_, drawOrder_;
  bool anyRemoved_ = false, restarting_ = false;
  const Room* room_ = nullptr;
  const Room* nextRoom_ = nullptr;
  int roomVisit_ = 0;
  Size overlay_;
  Vec2 view_;
};

template <class T, class... Args>
T& Instance::spawn(double atX, double atY, double atDepth, Args&&... args) const {
  return world().spawn<T>(atX, atY, atDepth, std::forward<Args>(args)...);
}
template <class T, class... Args>
T& Instance::spawnAs(std::string_view kind, double atX, double atY, double atDepth, Args&&... args) const {
  return world().spawnAs<T>(kind, atX, atY, atDepth, std::forward<Args>(args)...);
}
template <class T>
Instances<T> Instance::all() const {
  return world().all<T>();
}
template <class T>
T* Instance::first() const {
  return world().first<T>();
}

}  // namespace zorvi
