/*
 * Turns drawing calls into quads for the Painter. A Canvas is a light value: methods such as
 * blended, clipped and atDepth return a changed copy and leave the original as it was. Sprites,
 * skeleton pieces and texts pass through drawFrame, while shapes and strips go straight to submit,
 * which projects the corners, premultiplies the colours and drops what cannot show before its
 * image is loaded. A RenderTarget wraps a texture as a one-frame sprite, so that one canvas can
 * draw into it and another can draw it.
 */
#include "platform/canvas/canvas.h"

#include "platform/canvas/painter.h"
#include "platform/skeleton/skeleton.h"
#include "platform/world/instance.h"

namespace zorvi {
namespace {

constexpr Rect kClipSpace{-1, -1, 1, 1};
constexpr int kCircleSides = 32;
constexpr int kLargestText = 192;

constexpr double pixelSize(Font font) { return font == Font::font0 ? 25 : 56; }
constexpr double share(Align align) { return align == Align::start ? 0 : align == Align::centre ? 0.5 : 1; }
constexpr std::array<Colour, 4> plain(Colour colour) { return {colour, colour, colour, colour}; }

// Large texts come in fewer sizes, so that one that grows is not laid out in every frame.
int rasterSize(double wanted) {
  // Up to 32 each whole size is kept, up to 64 each fourth, and above that each thirty-second: 50
  // becomes 52, 100 becomes 96, and 300 ends at the limit of 192.
  const double step = wanted <= 32 ? 1 : wanted <= 64 ? 4 : 32;
  return int(std::clamp(std::round(wanted / step) * step, 8.0, double(kLargestText)));
}

std::array<Vec2, 4> cornersOf(const Rect& r) {
  return {{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
}

// Areas that do not meet give a negative width or height, so whoever uses the result must test for
// that, as cut and submit do.
Rect common(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// The piece of a frame that lies inside `part`.
SpriteFrame cut(SpriteFrame frame, const Rect& part) {
  const Rect area = common(frame.area, part);
  if (area.width() <= 0 || area.height() <= 0) return {};
  const auto u = [&](double x) {
    return frame.uv.left + (x - frame.area.left) / frame.area.width() * frame.uv.width();
  };
  const auto v = [&](double y) {
    return frame.uv.top + (y - frame.area.top) / frame.area.height() * frame.uv.height();
  };
  // If a frame spans 0 to 100 and the part 25 to 75, u runs from a quarter to three quarters of
  // the frame's own range.
  frame.uv = {u(area.left), v(area.top), u(area.right), v(area.bottom)};
  frame.area = area;
  return frame;
}

Rect shifted(const Rect& r, Vec2 by) {
  return Rect::sized(r.left + by.x, r.top + by.y, r.width(), r.height());
}

const SpriteFrame& frameOf(const SpriteData& sprite, double frame) {
  const auto count = sprite.frames.size();
  // The tolerance lets a frame number that rounding left just short of a whole one count as that
  // one.
  return sprite.frames[count == 1 ? 0 : std::size_t(wrap(frame + kStepTolerance, double(count)))];
}

}  // namespace

RenderTarget::RenderTarget(Painter& painter, double width, double height, double density) {
  // The texture has whole pixels, at least one a side, while the box keeps the exact size in
  // units: 100.3 units at density 2 make 201 pixels.
  const auto pixels = [&](double units) { return std::max(1, int(std::lround(units * density))); };
  const Rect box{0, 0, width, height};
  const SpriteFrame frame{.texture = std::make_shared<Texture>(painter, Size{pixels(width), pixels(height)}),
                          .uv = {0, 0, 1, 1},
                          .area = box};
  whole_ = std::make_shared<const SpriteData>(SpriteData{.box = box, .shape = box, .frames = {frame}});
}

Sprite RenderTarget::sprite(Vec2 origin, const Shape& shape) const {
  return region(whole_->box, origin, shape);
}

Sprite RenderTarget::region(const Rect& region, Vec2 origin, const Shape& shape) const {
  // Moves the region so that `origin`, measured from its top left corner, lands on (0, 0). A
  // region from 100 to 200 with an origin of 50 gets a box from -50 to 50. The cut must come
  // before the shift, as it compares the region with the frame's unshifted area.
  const Vec2 toOrigin{-region.left - origin.x, -region.top - origin.y};
  SpriteFrame frame = cut(whole_->frames[0], region);
  frame.area = shifted(frame.area, toOrigin);
  const Rect box = shifted(region, toOrigin);
  return std::make_shared<const SpriteData>(
      SpriteData{.box = box, .shape = shape.empty() ? Shape(box) : shape, .frames = {frame}});
}

Canvas::Canvas(Painter& painter, const Projection& projection, bool depthTest)
    : painter_(&painter), projection_(projection) {
  state_.depthTest = depthTest;
  if (depthTest) state_.alphaTest = 0;  // clear texels must not write depth
}

Canvas::Canvas(Painter& painter, const RenderTarget& target)
    : painter_(&painter),
      projection_(Projection::flat(target.sprite()->box)),
      target_(target.sprite()->frames[0].texture) {
  // The state carries only the texture's number; target_ is what keeps the texture alive.
  state_.target = target_->id;
}

Canvas Canvas::additive() const {
  // The blend stays normal, and submit gives the vertices an alpha of zero. With premultiplied
  // colours this adds the source and takes nothing from what lies below. The flag is set after
  // blended, which clears it.
  Canvas canvas = blended(Blend::normal);
  canvas.additive_ = true;
  return canvas;
}

Canvas Canvas::blended(Blend blend) const {
  Canvas canvas = *this;
  canvas.state_.blend = blend;
  canvas.additive_ = false;
  return canvas;
}

Canvas Canvas::alphaTested(int reference) const {
  Canvas canvas = *this;
  canvas.state_.alphaTest = reference / 255.0;
  return canvas;
}

Canvas Canvas::clipped(const Rect& area) const {
  // The area is projected at the present depth, so in a perspective view atDepth has to come
  // before clipped. A clip within a clip can only narrow it.
  const Vec2 from = projection_.fraction({area.left, area.top, depth_});
  const Vec2 to = projection_.fraction({area.right, area.bottom, depth_});
  Canvas canvas = *this;
  canvas.state_.clip = common({from.x, from.y, to.x, to.y}, state_.clip.value_or(Rect{0, 0, 1, 1}));
  return canvas;
}

Canvas Canvas::atDepth(double depth) const {
  Canvas canvas = *this;
  canvas.depth_ = depth;
  return canvas;
}

Canvas Canvas::shaded(const Shader& shader, std::initializer_list<Uniform> uniforms) const {
  Canvas canvas = *this;
  canvas.state_.shader = &shader;
  // Uniforms of an earlier shader are not carried over. More of them than the state has room for
  // make `at` throw.
  canvas.state_.uniforms = {};
  std::size_t next = 0;
  for (const Uniform& uniform : uniforms) canvas.state_.uniforms.at(next++) = uniform;
  return canvas;
}

Canvas Canvas::sampling(std::string_view sampler, const Sprite& picture) const {
  Canvas canvas = *this;
  canvas.sampler_ = picture->frames.at(0).texture;
  if (!canvas.sampler_) throw std::logic_error("only a render target can be sampled, not " + picture->name);
  canvas.state_.samplerName = sampler;
  canvas.state_.sampler = canvas.sampler_->id;
  return canvas;
}

void Canvas::clear(Colour colour, double alpha) const { painter_->clear(target_, colour, alpha); }

void Canvas::draw(const Instance& instance) const { draw(instance, instance.look()); }

void Canvas::draw(const Instance& instance, const Look& look) const {
  if (instance.hasSkeleton()) return draw(instance.skeleton(), look);
  draw(instance.sprite(), look);
}

void Canvas::draw(const Skeleton& skeleton, const Look& look) const {
  if (!painter_->hasPixels() || look.alpha <= 0) return;
  const Affine mapping = look.mapping();
  // A piece is placed within the skeleton first, and the look then moves the whole.
  for (const SkeletonPiece& piece : skeleton.pieces()) {
    const auto drawOn = [&](const Canvas& canvas) {
      // The look's alpha is capped before the two are multiplied, so that a look of 2 leaves a
      // piece of 0.4 at 0.4 and not at 0.8.
      canvas.drawFrame(frameOf(*piece.picture, piece.frame), mapping * piece.mapping,
                       plain(look.tint * piece.tint), std::min(look.alpha, 1.0) * piece.alpha);
    };
    piece.additive ? drawOn(additive()) : drawOn(*this);
  }
}

void Canvas::draw(SpriteRef sprite, const Look& look) const {
  const Sprite& found = sprite.in(painter_->assets());
  if (found && found->skeleton) return draw(Skeleton(found), look);
  drawCorners(found, look, plain(look.tint));
}

void Canvas::drawPart(SpriteRef sprite, const Rect& part, const Look& look) const {
  const Sprite& found = sprite.in(painter_->assets());
  if (!found) return;
  // `part` is measured from the top left corner of the box: with a box from -50 to 50, a part from
  // 0 to 20 means -50 to -30. It is drawn where it would lie in the whole picture.
  drawFrame(cut(frameOf(*found, look.frame), shifted(part, {found->box.left, found->box.top})),
            look.mapping(), plain(look.tint), look.alpha);
}

void Canvas::drawCorners(SpriteRef sprite, const Look& look, const std::array<Colour, 4>& corners) const {
  const Sprite& found = sprite.in(painter_->assets());
  if (found && painter_->hasPixels())
    drawFrame(frameOf(*found, look.frame), look.mapping(), corners, look.alpha);
}

void Canvas::strip(SpriteRef sprite, std::span<const MeshPoint> points) const {
  const Sprite& found = sprite.in(painter_->assets());
  if (!found || found->frames.at(0).area.width() <= 0) return;
  // The points come in pairs, one on each edge of the strip, and each pair forms a quad with the
  // next. The last two are swapped so that the corners run around the quad. Six points make two
  // quads; a point without a partner is left out.
  for (std::size_t i = 0; i + 3 < points.size(); i += 2) {
    submit(found->frames.data(), {points[i], points[i + 1], points[i + 3], points[i + 2]});
  }
}

void Canvas::rectangle(const Rect& area, Colour colour, double alpha) const {
  rectangle(area, plain(colour), alpha);
}

void Canvas::rectangle(const Rect& area, const std::array<Colour, 4>& corners, double alpha) const {
  // With Blend::replace even a fully clear rectangle changes the target, so it must not be
  // skipped.
  if (alpha <= 0 && state_.blend != Blend::replace) return;
  const auto at = cornersOf(area);
  Quad quad;
  for (int i = 0; i < 4; ++i) quad[i] = {at[i].x, at[i].y, depth_, 0, 0, corners[i], alpha};
  submit(nullptr, quad);
}

void Canvas::outline(const Rect& area, Colour colour, double alpha) const {
  const auto at = cornersOf(area);
  for (int i = 0; i < 4; ++i) line(at[i], at[(i + 1) % 4], 1, colour, alpha);
}

void Canvas::line(Vec2 from, Vec2 to, double width, Colour colour, double alpha) const {
  // Half the width goes to either side of the line, and the ends are cut square, without reaching
  // past the two points.
  const Vec2 side = towards(direction(from, to) + 90, width / 2);
  const auto point = [&](Vec2 p) { return MeshPoint{p.x, p.y, depth_, 0, 0, colour, alpha}; };
  submit(nullptr, {point(from + side), point(to + side), point(to - side), point(from - side)});
}

void Canvas::circle(const Circle& circle, Colour colour, double alpha) const {
  const auto point = [&](int side, double radius) {
    const Vec2 p = circle.centre + towards(side * 360.0 / kCircleSides, radius);
    return MeshPoint{p.x, p.y, depth_, 0, 0, colour, alpha};
  };
  // Each quad is the centre and three points of the rim, and so covers two of the 32 sides. The
  // last one ends at side 32, which is 360 degrees and closes the circle.
  for (int i = 0; i < kCircleSides; i += 2) {
    submit(nullptr,
           {point(0, 0), point(i, circle.radius), point(i + 1, circle.radius), point(i + 2, circle.radius)});
  }
}

void Canvas::text(std::string_view text, const TextLook& look) const {
  if (text.empty() || look.alpha <= 0) return;
  // Noted before the test for pixels, so that texts are reported even when nothing is really
  // drawn.
  painter_->noteText(text);
  if (!painter_->hasPixels()) return;

  Vec2 size = Vec2{look.xscale, look.yscale} * (look.scale * pixelSize(look.font));
  const double density = painter_->pixelsPerUnit();
  // At density 2, a size of 25 units wants 50 pixels and gets the raster of 52; the mapping then
  // scales by 25/52. Signs are dropped here only, so a negative scale still mirrors the text.
  const int raster = rasterSize(std::max(std::abs(size.x), std::abs(size.y)) * density);
  const TextPicture& picture = painter_->textPicture(text, raster);
  const double width = picture.lineSize.x * std::abs(size.x) / raster;
  // Shrinks both directions alike: a text 300 wide with a limit of 200 is drawn at two thirds.
  if (look.maxWidth > 0 && width > look.maxWidth) size = size * (look.maxWidth / width);

  // The alignment shift is in pixels of the picture and applies before scaling and turning, so the
  // text turns about its anchor.
  Affine mapping =
      Affine::placed({look.x, look.y}, size.x / raster, size.y / raster, look.angle) *
      Affine{.origin = {-picture.lineSize.x * share(look.across), -picture.lineSize.y * share(look.down)}};
  if (look.angle == 0) {  // whole pixels keep small text sharp
    mapping.origin =
        Vec2{std::round(mapping.origin.x * density), std::round(mapping.origin.y * density)} / density;
  }
  const Colour lower = look.lowerColour.value_or(look.colour);
  drawFrame(picture.frame, mapping, {look.colour, look.colour, lower, lower}, look.alpha);
}

Sprite Canvas::frameImage() const { return painter_->frameImage(); }

void Canvas::drawFrame(const SpriteFrame& frame, const Affine& mapping, const std::array<Colour, 4>& corners,
                       double alpha) const {
  if (alpha <= 0 || frame.area.width() <= 0) return;
  // These run from 0 to 1 across the frame; submit turns them into texture coordinates once the
  // image has a place.
  const auto at = cornersOf(frame.area), uv = cornersOf({0, 0, 1, 1});
  Quad quad;
  for (int i = 0; i < 4; ++i) {
    const Vec2 point = mapping(at[i]);
    quad[i] = {point.x, point.y, depth_, uv[i].x, uv[i].y, corners[i], alpha};
  }
  submit(&frame, quad);
}

void Canvas::submit(const SpriteFrame* source, const Quad& quad) const {
  if (!painter_->hasPixels()) return;
  std::array<Vertex, 4> vertices{};
  Rect cover;
  for (int i = 0; i < 4; ++i) {
    const MeshPoint& point = quad[i];
    const auto clip = projection_(point.x, point.y, point.z);
    // A corner behind the eye may put the quad anywhere.
    const Rect corner = clip[3] > 0 ? Rect::around({clip[0] / clip[3], clip[1] / clip[3]}, 0) : kClipSpace;
    cover = i == 0 ? corner : cover.joined(corner);
    const double alpha = std::clamp(point.alpha, 0.0, 1.0);
    // Premultiplies: a part of 200 at alpha 0.5 becomes 100.
    const auto part = [&](int value) { return std::uint8_t(std::lrint(std::clamp(value, 0, 255) * alpha)); };
    vertices[i] = {
        float(clip[0]),
        float(clip[1]),
        float(clip[2]),
        float(clip[3]),
        0,
        0,
        {part(point.tint.red), part(point.tint.green), part(point.tint.blue), part(additive_ ? 0 : 255)}};
  }
  const Rect open = state_.clip.value_or(Rect{0, 0, 1, 1});
  // The clip is in fractions of the target and the cover in clip space, so 0.25 becomes -0.5.
  cover = common(cover, {open.left * 2 - 1, open.top * 2 - 1, open.right * 2 - 1, open.bottom * 2 - 1});
  // Put as a negation so that a cover that is not a number is dropped too.
  if (!(cover.width() > 0 && cover.height() > 0)) return;

  // Only what shows is loaded.
  const auto [texture, uv] = source ? painter_->place(*source) : Atlas::Place{};
  for (int i = 0; i < 4; ++i) {
    // With a place that starts at 0.2 and is 0.1 wide, the middle of the frame falls on 0.25.
    vertices[i].u = float(uv.left + quad[i].u * uv.width());
    vertices[i].v = float(uv.top + quad[i].v * uv.height());
  }
  DrawState state = state_;
  state.texture = texture;
  const std::shared_ptr<Texture> none;
  painter_->add(state, {source ? &source->texture : &none, &target_, &sampler_}, vertices, cover);
}

}  // namespace zorvi
