#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zorvi {

class Instance;

// A place in the world's table of instances. Its generation grows whenever its instance goes.
struct InstanceSlot {
  Instance* instance = nullptr;
  std::uint32_t generation = 0;
};

struct InstanceId {
  const std::vector<InstanceSlot>* slots = nullptr;
  std::uint32_t index = 0, generation = 0;

  Instance* get() const {
    return slots && (*slots)[index].generation == generation ? (*slots)[index].instance : nullptr;
  }
};

// The way to keep an instance beyond the running handler. One that is gone reads as none.
template <class T = Instance>
class Handle {
 public:
  Handle() = default;
  // NOLINTBEGIN(google-explicit-constructor)
  Handle(T& instance) : id_(instance.id()) {}
  Handle(T* instance) : id_(instance ? instance->id() : InstanceId{}) {}
  // NOLINTEND(google-explicit-constructor)

  T* get() const { return static_cast<T*>(id_.get()); }
  explicit operator bool() const { return id_.get() != nullptr; }
  T& operator*() const {
    if (!*this) throw std::logic_error("an instance that is gone was used");
    return *get();
  }
  T* operator->() const { return &**this; }
  bool operator==(const Handle& other) const { return id_.get() == other.id_.get(); }

  // Removes the instance, if it is still there.
  void destroy() const {
    if (T* instance = get()) instance->destroy();
  }

 private:
  InstanceId id_;
};

}  // namespace zorvi
