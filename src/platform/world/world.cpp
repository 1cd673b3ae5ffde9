/*
 * Keeps the instances of the current room and runs their handlers frame by frame. An instance is
 * owned by `owned_` and listed in creation order in `order_`, in its kind and that kind's
 * ancestors, and in the class lists asked for so far. Removal only marks it dead and gives up its
 * slot; `sweep` later drops it from the lists and frees it, so loops in progress stay valid. A
 * room change is likewise only noted in `nextRoom_`, which stops the running phase, and is then
 * carried out by `changeRoom`.
 */
#include "platform/world/world.h"

#include "platform/canvas/painter.h"
#include "platform/game.h"

namespace zorvi {
namespace {

// Rooms that keep sending the player on are cut off after this many changes in one frame.
constexpr int kMostRoomChanges = 4;

}  // namespace

World::World(Game& game, const Content& content) : game_(game), content_(content), overlay_(kPortrait) {
  for (const Kind& row : content.kinds) {
    const Sprite sprite = row.sprite.empty() ? nullptr : game.assets().sprite(row.sprite);
    if (!kinds_.emplace(row.name, KindEntry{.row = &row, .sprite = sprite}).second) {
      throw std::logic_error("the kind " + row.name + " is listed twice");
    }
  }
  // Parents are linked once all kinds are in, so a child may be listed before its parent.
  for (auto& [name, kind] : kinds_) {
    if (!kind.row->parent.empty()) kind.parent = &entry(kind.row->parent);
  }
  // The lookup is made only for its exception: a placement of an unknown kind fails at start-up,
  // not when its room is entered.
  for (const Room& room : content.rooms) {
    for (const Placement& placement : room.placements) entry(placement.kind);
  }
}

World::~World() = default;

KindEntry& World::entry(std::string_view kind) const {
  const auto found = kinds_.find(kind);
  if (found == kinds_.end()) throw std::out_of_range("there is no kind " + std::string(kind));
  return found->second;
}

KindEntry& World::kindOf(const std::type_info& type) const {
  if (const auto known = kindOfClass_.find(&type); known != kindOfClass_.end()) return *known->second;
  const auto uses = [&](const Kind& row) { return row.behaviour.type && *row.behaviour.type == type; };
  // A class that serves no kind or several gives no single answer here; `spawnAs` names the kind
  // instead.
  if (std::ranges::count_if(content_.kinds, uses) != 1) {
    throw std::logic_error(std::string(type.name()) + " is not the behaviour of exactly one kind");
  }
  return *(kindOfClass_[&type] = &entry(std::ranges::find_if(content_.kinds, uses)->name));
}

const std::vector<Instance*>& World::ofClass(const std::type_info& type, ClassTest test) const {
  for (const ClassList& list : classes_) {
    if (list.type == &type) return list.members;
  }
  // The first request collects the members from `order_`, and `adopt` adds later ones. A deque
  // leaves the existing lists where they are when it grows, which matters because `Instances`
  // ranges point into them.
  ClassList& list = classes_.emplace_back(ClassList{&type, test, {}});
  std::ranges::copy_if(order_, std::back_inserter(list.members), test);
  return list.members;
}

Instance& World::spawn(std::string_view kind, double x, double y, double depth) {
  return spawn({std::string(kind), x, y, depth});
}

Instance& World::spawn(const Placement& placement) {
  KindEntry& kind = entry(placement.kind);
  const Behaviour& behaviour = kind.row->behaviour;
  // A behaviour with a type but no maker can only be built by the templates that pass constructor
  // arguments. A kind with neither becomes a plain Instance.
  if (behaviour.type && !behaviour.make) throw std::logic_error(placement.kind + " needs arguments");
  Instance& made = adopt(behaviour.make ? behaviour.make() : std::make_unique<Instance>(), kind,
                         {placement.x, placement.y, placement.depth});
  made.xscale = placement.xscale;
  made.yscale = placement.yscale;
  made.angle = placement.angle;
  made.create();
  return made;
}

Instance& World::adopt(std::unique_ptr<Instance> owned, KindEntry& kind, Vec3 at) {
  Instance& made = *owned_.emplace_back(std::move(owned));
  if (freeSlots_.empty()) {
    freeSlots_.push_back(slots_.size());
    slots_.emplace_back();
  }
  const std::uint32_t slot = freeSlots_.back();
  freeSlots_.pop_back();
  slots_[slot].instance = &made;
  made.id_ = {&slots_, slot, slots_[slot].generation};
  made.game_ = &game_;
  made.kind_ = &kind;
  made.madeIn_ = game_.frame();
  made.moveTo({at.x, at.y});
  made.depth = at.z;
  if (kind.row->space == Space::overlay) made.space = Space::overlay;
  // Comes after `game_` is set, because `setSprite` reaches the assets through it.
  made.setSprite(kind.sprite);

  order_.push_back(&made);
  for (KindEntry* family = &kind; family; family = family->parent) family->members.push_back(&made);
  for (ClassList& list : classes_) {
    if (list.test(&made)) list.members.push_back(&made);
  }
  return made;
}

void World::remove(Instance& instance) {
  instance.alive_ = false;
  // The higher generation tells the slot's next holder from this one: if this id had generation 0,
  // the next instance in the slot gets 1.
  slots_[instance.id_.index] = {nullptr, instance.id_.generation + 1};
  freeSlots_.push_back(instance.id_.index);
  anyRemoved_ = true;
}

// Frees what was removed. No handler may be running.
void World::sweep() {
  if (!std::exchange(anyRemoved_, false)) return;
  const auto gone = [](const auto& instance) { return !instance->alive_; };
  for (auto& [name, kind] : kinds_) {
    if (!kind.members.empty()) std::erase_if(kind.members, gone);
  }
  for (ClassList& list : classes_) std::erase_if(list.members, gone);
  std::erase_if(order_, gone);
  // The owners go last, since the erasures above still read `alive_` through plain pointers.
  std::erase_if(owned_, gone);
}

bool World::hasRoom(std::string_view name) const {
  return std::ranges::find(content_.rooms, name, &Room::name) != content_.rooms.end();
}

void World::goTo(std::string_view name) {
  if (!hasRoom(name)) throw std::out_of_range("there is no room " + std::string(name));
  nextRoom_ = &*std::ranges::find(content_.rooms, name, &Room::name);
}

void World::restartGame() {
  restarting_ = true;
  goTo(content_.firstRoom);
}

bool World::changeRoom() {
  if (!nextRoom_) return false;
  for (Instance& instance : all()) instance.roomEnd();
  for (Instance& instance : all()) {
    // Calls `remove` and not `destroy`, so that no `destroyed` handler runs. A restart takes the
    // persistent instances too.
    if (!instance.persistent || restarting_) remove(instance);
  }
  sweep();
  classes_.clear();
  camera.reset();
  view_ = {};
  if (std::exchange(restarting_, false)) game_.setUp();
  // Cleared before any handler of the new room runs, so that a `goTo` from `create` or `roomStart`
  // shows up as a fresh request.
  room_ = std::exchange(nextRoom_, nullptr);
  ++roomVisit_;
  game_.painter().expectNewPictures();

  for (const Placement& placement : room_->placements) {
    // A persistent instance that is already there stands in for the placement, so coming back to
    // its room does not make a second one.
    const bool cameAlong = all(placement.kind).find([](const Instance& other) { return other.persistent; });
    if (!cameAlong && !nextRoom_) spawn(placement);
  }
  for (Instance& instance : all()) {
    if (!nextRoom_) instance.roomStart();
  }
  followView();
  return true;
}

void World::followView() {
  if (const Instance* followed = room_->follows.empty() ? nullptr : all(room_->follows).first()) {
    // Puts the followed instance in the middle: at x = 1000 with an overlay 400 wide, the view
    // starts at 800. With nothing to follow, the view stays where it was.
    view_ = followed->position() - Vec2{overlay_.width / 2.0, overlay_.height / 2.0};
  }
  if (const auto& bounds = room_->bounds) {
    // The left edge wins when the room is narrower than the overlay: for bounds from 0 to 300 and
    // a width of 400, the inner limit is -100 and the result 0.
    view_.x = std::max(bounds->left, std::min(view_.x, bounds->right - overlay_.width));
    view_.y = std::max(bounds->top, std::min(view_.y, bounds->bottom - overlay_.height));
  }
  game_.input().setView(view_);
}

// False when a handler asked for another room, which ends the phase.
bool World::runPhase(void (Instance::*handler)()) {
  // NOLINTNEXTLINE(modernize-loop-convert): the list grows meanwhile
  for (std::size_t i = 0; i < order_.size() && !nextRoom_; ++i) {
    // Goes by index because a spawn in the handler may move the vector's storage. Dead entries
    // stay in place until `sweep`, so no index shifts.
    if (order_[i]->alive_) (order_[i]->*handler)();
  }
  return !nextRoom_;
}

// A new room begins the frame afresh, without the presses that led to it.
void World::update() {
  for (int changes = 0; changes < kMostRoomChanges; ++changes) {
    // The first phase that is cut short skips the rest, and the new room starts again at
    // `beginFrame`. After the last permitted change no phase runs until the next frame.
    if (runPhase(&Instance::beginFrame) && runPhase(&Instance::update) && runPhase(&Instance::stepPath) &&
        runPhase(&Instance::endFrame))
      break;
    changeRoom();
    game_.input().consume();
  }
  sweep();
  // The sweep has left only living instances, so none needs testing here.
  for (Instance* instance : order_) instance->advance();
  followView();
}

Projection World::sceneProjection() const {
  if (camera) return Projection::perspective(*camera, overlay_);
  return Projection::flat(Rect::sized(view_.x, view_.y, overlay_.width, overlay_.height));
}

void World::draw(Painter& painter) {
  const auto farToNear = [this](auto visit) {
    // Works on a copy, because a draw handler may spawn and so change `order_`. What it spawns is
    // first drawn in the next pass.
    drawOrder_ = order_;
    // Depth 10 is drawn before depth 5; equal depths keep their creation order, so the newer one
    // lies on top.
    std::ranges::stable_sort(drawOrder_, std::greater{}, &Instance::depth);
    for (Instance* instance : drawOrder_) {
      if (instance->alive_) visit(*instance);
    }
  };
  painter.beginFrame(overlay_, room_->background);
  const Canvas scene(painter, sceneProjection(), camera && camera->depthTest);
  farToNear([&](Instance& instance) {
    Canvas canvas = scene.atDepth(instance.depth);
    instance.draw(canvas);
  });
  painter.endScene();
  Canvas overlay(painter, Projection::flat(Rect::sized(0, 0, overlay_.width, overlay_.height)));
  farToNear([&](Instance& instance) { instance.drawOverlay(overlay); });
  for (Instance* instance : drawOrder_) {
    if (instance->alive_) instance->endOverlay();
  }
  // Not earlier, because `drawOrder_` holds plain pointers that the passes above still follow.
  sweep();
}

Vec2 World::onScreen(const Instance& instance, Vec2 point) const {
  if (instance.space == Space::overlay) return point;
  const Vec2 fraction = sceneProjection().fraction({point.x, point.y, instance.depth});
  return {fraction.x * overlay_.width, fraction.y * overlay_.height};
}

}  // namespace zorvi
