// The tables that a game is made of: kinds, rooms and the marks of its saved files.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/math/colour.h"
#include "platform/math/geometry.h"
#include "platform/storage/storage.h"

namespace zorvi {

class Game;
class Instance;

// The coordinates in which an instance stands, is drawn and is touched.
enum class Space : std::uint8_t { room, overlay };

// The class behind a kind.
struct Behaviour {
  const std::type_info* type = nullptr;
  std::function<std::unique_ptr<Instance>()> make;
};

// A kind's class, made with these arguments: `behaviour<Hint>(3)`, or `behaviour<Menu>(std::cref(kTable))`.
// A class whose arguments only its creator knows takes none here, and is made with `spawn<T>(x, y, depth,
// ...)`.
template <class T, class... Args>
Behaviour behaviour(Args... args) {
  if constexpr (sizeof...(Args) > 0 || std::is_default_constructible_v<T>) {
    return {&typeid(T), [=] { return std::unique_ptr<Instance>(new T(args...)); }};
  } else {
    return {&typeid(T), nullptr};
  }
}

// A kind of instance. Scenery and families need no behaviour; parent and sprite may be empty.
struct Kind {
  std::string name;
  std::string parent;
  std::string sprite;
  Behaviour behaviour;
  Space space = Space::room;
};

// An instance that a room starts with.
struct Placement {
  std::string kind;
  double x = 0, y = 0, depth = 0;
  double xscale = 1, yscale = 1, angle = 0;
};

struct Room {
  std::string name;
  std::vector<Placement> placements;  // created in this order
  Colour background = kBlack;
  // The view, which has the overlay's size, is centred on an instance of this kind and kept within `bounds`.
  std::string follows;
  std::optional<Rect> bounds;
};

// What the modules have put together.
struct Content {
  void addKinds(std::initializer_list<Kind> rows) { kinds.insert(kinds.end(), rows); }
  // Adds an overlay kind, unless its name is empty or taken: a frame's piece may serve on several screens.
  void addOverlayKind(const std::string& name, const std::string& picture, Behaviour with = {}) {
    if (name.empty() ||
        std::any_of(kinds.begin(), kinds.end(), [&](const Kind& kind) { return kind.name == name; }))
      return;
    kinds.push_back({name, "", picture, std::move(with), Space::overlay});
  }
  void addRoom(Room room) { rooms.push_back(std::move(room)); }
  void addSaveMark(SaveMark mark) { saveMarks.push_back(std::move(mark)); }

  std::vector<Kind> kinds;
  std::vector<Room> rooms;
  // What shows that each saved file holds what its module keeps in it.
  std::vector<SaveMark> saveMarks;
  std::string firstRoom;
  // Run at every start of the game, before its first room.
  std::vector<std::function<void(Game&)>> setUps;
};

}  // namespace zorvi
