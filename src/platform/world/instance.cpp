/*
 * Gives an instance its picture, animation, collision shape and links to the rest of the game. A
 * sprite with a skeleton leaves frame counting to a Skeleton, while any other sprite is timed by
 * the frame number kept here. The placed collision shape is cached and rebuilt on demand. Calls
 * that reach the world, input or assets go through the game pointer, which `World::adopt` sets
 * after construction, so a constructor cannot use them.
 */
#include "platform/world/instance.h"

#include "platform/game.h"

namespace zorvi {

Instance::Instance() = default;
Instance::~Instance() = default;

void Instance::draw(Canvas& canvas) {
  if (drawsItself && space == Space::room) canvas.draw(*this);
}

void Instance::drawOverlay(Canvas& canvas) {
  if (drawsItself && space == Space::overlay) canvas.draw(*this);
}

void Instance::setSprite(SpriteRef sprite) {
  const Sprite& found = sprite.in(game_->assets());
  // Setting the same sprite again changes nothing, so a handler may do it in every frame without
  // restarting the skeleton.
  if (found == sprite_) return;
  sprite_ = found;
  skeleton_ = sprite_ && sprite_->skeleton ? std::make_unique<Skeleton>(sprite_) : nullptr;
  // The old frame may lie past the end of the new picture: frame 6 carried over to one of 4 frames
  // becomes 2.
  frame_ = wrap(frame_, frameCount());
  shapePlacedBy_.reset();
}

double Instance::frame() const { return skeleton_ ? skeleton_->frame() : frame_; }

void Instance::setFrame(double frame) {
  if (skeleton_) return skeleton_->setFrame(frame);
  frame_ = frame;
}

int Instance::frameCount() const {
  // At least 1 even without a sprite or frames, so that `wrap` never gets an empty range.
  return std::max(1, skeleton_ ? skeleton_->frameCount() : sprite_ ? int(sprite_->frames.size()) : 1);
}

void Instance::holdFrame(double frame) {
  setFrame(frame);
  animationSpeed = 0;
}

void Instance::advance() {
  if (skeleton_) {
    skeleton_->advance(animationSpeed);
  } else if (sprite_ && animationSpeed != 0) {
    // With speed 1 and a rate of a quarter of kFramesPerSecond, the picture changes in every
    // fourth game frame.
    frame_ = wrap(frame_ + animationSpeed * sprite_->rate / kFramesPerSecond, frameCount());
  }
}

void Instance::stepPath() {
  if (!path) return;
  path->step();
  moveTo(path->position());
}

Look Instance::look() const { return {x, y, 1, xscale, yscale, angle, frame(), tint, alpha}; }

Skeleton& Instance::skeleton() const {
  if (!skeleton_) throw std::logic_error(kindName() + " has no skeleton");
  return *skeleton_;
}

Vec2 Instance::bonePosition(std::string_view bone) const {
  return look().mapping()(skeleton().bone(bone).position);
}

const Shape& Instance::shape() const {
  const Affine mapping = Affine::placed(position(), xscale, yscale, angle);
  // A skeleton's shape changes with its pose even while the instance stands still, so it is placed
  // again on every call. A shape set by `setShape` takes precedence and can be cached like a plain
  // sprite's.
  const bool posed = skeleton_ && !ownShape_;
  if (posed || shapePlacedBy_ != mapping) {
    shapePlacedBy_ = mapping;
    placedShape_ = {};
    if (ownShape_ || sprite_) {
      placedShape_.add(ownShape_ ? *ownShape_ : posed ? skeleton_->shape() : sprite_->shape, mapping);
    }
  }
  return placedShape_;
}

void Instance::setShape(Shape shape) {
  ownShape_ = std::move(shape);
  shapePlacedBy_.reset();
}

const std::string& Instance::kindName() const { return kind_->row->name; }

bool Instance::is(std::string_view kind) const {
  const KindEntry* wanted = &world().entry(kind);
  const KindEntry* ancestor = kind_;
  while (ancestor && ancestor != wanted) ancestor = ancestor->parent;
  return ancestor != nullptr;
}

void Instance::destroy() {
  // A second call must not reach `remove`, which would put the same slot on the free list twice.
  if (!alive_) return;
  world().remove(*this);
  destroyed();
}

World& Instance::world() const { return game_->world(); }
const Input& Instance::input() const {
  const Input& input = game_->input();
  return madeIn_ == game_->frame() ? input.settled() : input;
}
Audio& Instance::audio() const { return game_->audio(); }
Random& Instance::random() const { return game_->random(); }
Storage& Instance::storage() const { return game_->storage(); }

Instance& Instance::spawn(std::string_view kind, double atX, double atY, double atDepth) const {
  return world().spawn(kind, atX, atY, atDepth);
}

Instances<Instance> Instance::all(std::string_view kind) const { return world().all(kind); }

}  // namespace zorvi
