// Reads .skel files.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/source_line.h"

namespace zorvi {
namespace {

constexpr int kLongestAnimation = 1'000'000;

constexpr std::pair<std::string_view, double BoneMotion::*> kChannelNames[] = {
    {"x", &BoneMotion::x},           {"y", &BoneMotion::y},           {"angle", &BoneMotion::angle},
    {"xscale", &BoneMotion::xscale}, {"yscale", &BoneMotion::yscale}, {"scale", &BoneMotion::scale},
};

// Carries only the message: parse catches std::invalid_argument and adds the file, the line and
// the skeleton's name, so the helpers need not know where they are.
template <class... Args>
[[noreturn]] void reject(fmt::format_string<Args...> format, Args&&... args) {
  throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

template <class T>
int readName(SourceLine& line, const NamedList<T>& list, std::string_view what) {
  const std::string name = line.word(what);
  const int index = list.find(name);
  if (index == kNoIndex) reject("there is no {} \"{}\"", what, name);
  return index;
}

// The range is tested while the value is still a double, since converting one that does not fit an
// int is undefined. NaN passes both range tests and is caught by the comparison with its floor.
int readCount(SourceLine& line, std::string_view what, int least, int most) {
  const double count = line.number(what);
  if (count < least || count > most || count != std::floor(count)) {
    reject("{} must be a whole number from {} to {}", what, least, most);
  }
  return static_cast<int>(count);
}

Vec2 readPair(SourceLine& line) { return {line.number("x"), line.number("y")}; }

Colour readColour(SourceLine& line) {
  const std::string hex = line.word("the colour");
  // std::stoi alone would take a sign, leading blanks, a 0x prefix or trailing letters, so the
  // text is checked first. Six digits reach at most 0xffffff, which fits an int.
  if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    reject("\"{}\" is not a colour of six hex digits", hex);
  }
  return Colour::hex(std::stoi(hex, nullptr, 16));
}

// The rest of the line as frame:value or frame:value:easing keys.
Curve readCurve(SourceLine& line, const std::function<double(std::string_view)>& toValue) {
  Curve curve;
  do {
    const std::string text = line.word("a key");
    const std::size_t first = text.find(':');
    if (first == std::string::npos) reject("\"{}\" is not a frame:value key", text);
    const std::size_t second = text.find(':', first + 1);
    // For 12:5:out the colons are at 2 and 4, so one character from 3 is taken, the 5. Without a
    // second colon the count wraps round to a huge one and substr stops at the end of the text.
    std::string value = text.substr(first + 1, second - first - 1);
    // A quoted name with blanks arrives in several words.
    while (value.starts_with('"') && (value.size() == 1 || !value.ends_with('"')))
      value += " " + line.word("a quote");
    if (value.starts_with('"')) value = value.substr(1, value.size() - 2);

    const std::optional<Easing> easing =
        second == std::string::npos ? Easing::smooth : easingNamed(text.substr(second + 1));
    if (!easing) reject("\"{}\" has an unknown easing", text);
    const double frame = SourceLine::toNumber(text.substr(0, first));
    // Curve::at takes the first key beyond the asked frame, which needs ascending keys. Equal
    // frames are let through and make a jump: of two keys at 10, the later one counts from there
    // on.
    if (!curve.keys.empty() && frame < curve.keys.back().frame)
      reject("the key \"{}\" is out of order", text);
    curve.keys.push_back({frame, toValue(value), *easing});
  } while (!line.empty());
  return curve;
}

// Attachments are placed in set-up coordinates, so their boxes can be joined without posing a
// bone. Names without a picture in skin 0 add nothing.
Rect setUpBox(const SkeletonData& data) {
  Shape covered;
  for (int slot = 0; slot < data.slots.size(); ++slot) {
    if (data.slots[slot].attachment == kNoIndex) continue;
    if (const Attachment* attachment = data.inSkin(data.slots[slot].attachment, 0)) {
      covered.add(attachment->picture->box, attachment->placement);
    }
  }
  return covered.bounds();
}

// Handles one file, line by line. An open animation or skin decides how a line is read, and the
// two cannot be open together, because both are started from the top level.
class Parser {
 public:
  explicit Parser(const std::function<Sprite(std::string_view)>& picture) : picture_(picture) {}

  std::vector<Sprite> parse(std::string_view text, std::string_view file) {
    std::istringstream in{std::string(text)};
    try {
      for (std::string words; std::getline(in, words);) {
        ++lineNumber_;
        SourceLine line(words);
        if (!line.empty()) readLine(line);
        // Words that no reader took are still in the line here, which is how an unknown keyword
        // gets refused.
        line.expectEnd();
      }
      if (animation_ != kNoIndex || skin_ != 0) reject("end is missing");
      finishSkeleton();
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}: {}", file, lineNumber_, name_, error.what()));
    }
    return skeletons_;
  }

 private:
  void readLine(SourceLine& line) {
    if (animation_ != kNoIndex) return readKeys(line);
    if (skin_ != 0) return readSkinLine(line);
    if (line.accept("skeleton")) return startSkeleton(line);
    if (name_.empty()) reject("expected skeleton");
    if (line.accept("bone")) return readBone(line);
    if (line.accept("slot")) return readSlot(line);
    if (line.accept("attachment")) return readAttachment(line);
    if (line.accept("skin")) return startSkin(line);
    if (line.accept("shape")) return readShape(line);
    if (line.accept("animation")) return startAnimation(line);
    if (line.accept("rate")) {
      data_.rate = line.number("the rate");
      if (data_.rate <= 0) reject("the rate must be positive");
    }
  }

  void startSkeleton(SourceLine& line) {
    // Stores the previous skeleton before name_ and data_ are overwritten, which also makes it
    // available as the model of this one.
    finishSkeleton();
    name_ = line.word("the name");
    data_ = {};
    defined_.clear();
    if (!line.accept("like")) return;
    const std::string model = line.word("the model");
    const auto found =
        std::ranges::find_if(skeletons_, [&](const Sprite& sprite) { return sprite->name == model; });
    if (found == skeletons_.end()) reject("there is no earlier skeleton \"{}\"", model);
    // A full copy, so changes leave the model alone. Indices carry over, and NamedList::put
    // replaces an item in place, so copied slots and curves see the replacement.
    data_ = *(*found)->skeleton;
  }

  void finishSkeleton() {
    if (name_.empty()) return;
    // An attachment named ahead of its definition has an empty list until readAttachment fills it
    // for some skin. The line number is set back to the first mention, so the error points there.
    for (const auto& [attachment, line] : std::exchange(firstUses_, {})) {
      if (!data_.attachments[attachment].empty()) continue;
      lineNumber_ = line;
      reject("there is no attachment \"{}\"", data_.attachments.name(attachment));
    }
    SpriteData sprite{.name = name_, .box = setUpBox(data_), .rate = data_.rate};
    if (data_.shapes.empty()) sprite.shape = sprite.box;
    for (const BoneShape& part : data_.shapes) sprite.shape.add(part.shape, {});
    sprite.skeleton = std::make_shared<const SkeletonData>(std::move(data_));
    skeletons_.push_back(std::make_shared<const SpriteData>(std::move(sprite)));
  }

  // A skeleton may replace what it copied from its model, but may not say anything twice itself.
  std::string readNewName(SourceLine& line, std::string_view what) {
    std::string name = line.word("the name");
    // The open skin is part of the key, so each skin may define `hat` once, as attachment 0 hat
    // and attachment 1 hat.
    if (!defined_.insert(fmt::format("{} {} {}", what, skin_, name)).second) {
      reject("the {} \"{}\" is defined twice", what, name);
    }
    return name;
  }

  // Attachments may be named before they are defined.
  int attachmentNamed(std::string_view name) {
    if (name == "-" || meansNoAttachment(name)) return kNoIndex;
    int index = data_.attachments.find(name);
    if (index == kNoIndex) {
      // The empty list keeps a place under this name, so slots and curves can hold the index now.
      // Definitions come through here too, but their list is filled by the time finishSkeleton
      // looks.
      index = data_.attachments.put(name, {});
      firstUses_[index] = lineNumber_;
    }
    return index;
  }

  void readBone(SourceLine& line) {
    const std::string name = readNewName(line, "bone");
    Bone bone;
    while (!line.empty()) {
      if (line.accept("at")) {
        bone.joint = readPair(line);
      } else if (line.accept("angle")) {
        bone.angle = line.number("the angle");
      } else {
        bone.parent = readName(line, data_.bones, "bone");
      }
    }
    // poseBone reads the parent's pose, so the parent needs the lower index. A new bone goes to
    // the end and passes, but one replaced from a model keeps its place: bone 0 given parent 1 is
    // refused, and so is a bone that names itself.
    if (data_.bones.put(name, bone) <= bone.parent) reject("a bone must come after its parent");
  }

  void readSlot(SourceLine& line) {
    const std::string name = readNewName(line, "slot");
    const int bone = readName(line, data_.bones, "bone");
    data_.slots.put(name, {bone, line.empty() ? kNoIndex : attachmentNamed(line.word("the attachment"))});
  }

  void readAttachment(SourceLine& line) {
    const int index = attachmentNamed(readNewName(line, "attachment"));
    if (index == kNoIndex) reject("that name means no attachment");
    const std::string picture = line.word("the picture");
    Attachment attachment{picture_(picture)};
    if (!attachment.picture || attachment.picture->skeleton) reject("there is no picture \"{}\"", picture);
    Vec2 origin, scale{1, 1};
    double angle = 0;
    while (!line.empty()) {
      if (line.accept("at")) {
        origin = readPair(line);
      } else if (line.accept("angle")) {
        angle = line.number("the angle");
      } else if (line.accept("scale")) {
        scale = readPair(line);
      } else if (line.accept("frame")) {
        attachment.frame =
            readCount(line, "the frame", 0, static_cast<int>(attachment.picture->frames.size()) - 1);
      } else if (line.accept("tint")) {
        attachment.tint = readColour(line);
      } else if (line.accept("additive")) {
        attachment.additive = true;
      } else {
        // Words are left over at this point, so this call rejects the line instead of letting the
        // loop go round again.
        line.expectEnd();
      }
    }
    attachment.placement = Affine::placed(origin, scale.x, scale.y, angle);
    AttachmentBySkin& meanings = data_.attachments[index];
    // Grows the list but never shrinks it. A first definition in skin 2 makes three entries, the
    // first two without a picture, and inSkin passes over those.
    meanings.resize(std::max(meanings.size(), skin_ + 1));
    meanings[skin_] = std::move(attachment);
  }

  void startSkin(SourceLine& line) {
    const std::string name = line.word("the name");
    // A known name gives its index, so a skin can be opened again; an unknown one gives the size,
    // which is the index it gets when added below. Index 0 is refused because skin_ uses 0 for no
    // open skin.
    skin_ = std::ranges::find(data_.skins, name) - data_.skins.begin();
    if (skin_ == 0) reject("the attachments outside any skin are the default skin");
    if (skin_ == data_.skins.size()) data_.skins.push_back(name);
  }

  void readSkinLine(SourceLine& line) {
    if (line.accept("attachment")) return readAttachment(line);
    if (line.accept("end")) skin_ = 0;
  }

  void readShape(SourceLine& line) {
    const int bone = readName(line, data_.bones, "bone");
    std::string text = line.word("the shape");
    while (!line.empty()) text += " " + line.word("the shape");
    data_.shapes.push_back({bone, Shape::parse(text)});
  }

  void startAnimation(SourceLine& line) {
    const std::string name = readNewName(line, "animation");
    // Replacing a copied animation drops its old curves but keeps its index. Setting animation_
    // opens the block that sends the following lines to readKeys.
    animation_ = data_.animations.put(name, {readCount(line, "the length", 1, kLongestAnimation)});
  }

  void readKeys(SourceLine& line) {
    if (line.accept("end")) {
      animation_ = kNoIndex;
    } else if (line.accept("slot")) {
      readSlotKeys(line, data_.animations[animation_]);
    } else {
      readBoneKeys(line, data_.animations[animation_]);
    }
  }

  void readSlotKeys(SourceLine& line, Animation& animation) {
    const int slot = readName(line, data_.slots, "slot");
    if (line.accept("alpha")) {
      animation.alphas.push_back({slot, readCurve(line, SourceLine::toNumber)});
      return;
    }
    if (!line.accept("attachment")) reject("expected alpha or attachment");
    Curve curve = readCurve(line, [&](std::string_view name) { return attachmentNamed(name); });
    // The values are indices, and a blend of them would name something else: halfway from 2 to 6
    // lies 4. An easing written in the file is therefore overridden.
    for (Curve::Key& key : curve.keys) key.easing = Easing::step;
    animation.attachments.push_back({slot, std::move(curve)});
  }

  void readBoneKeys(SourceLine& line, Animation& animation) const {
    const int bone = readName(line, data_.bones, "bone");
    for (const auto& [name, channel] : kChannelNames) {
      if (!line.accept(name)) continue;
      animation.bones.push_back({bone, channel, readCurve(line, SourceLine::toNumber)});
      return;
    }
    reject("there is no channel \"{}\"", line.word("the channel"));
  }

  const std::function<Sprite(std::string_view)>& picture_;
  std::vector<Sprite> skeletons_;
  int lineNumber_ = 0;

  // The skeleton being read, and the block of it that is open.
  std::string name_;
  SkeletonData data_;
  std::set<std::string> defined_;
  std::map<int, int> firstUses_;  // the line that first named each attachment
  // 0 while no skin is open, which is also the index under which attachments outside a skin are
  // stored.
  std::size_t skin_ = 0;
  int animation_ = kNoIndex;
};

}  // namespace

std::vector<Sprite> parseSkeletons(std::string_view text, std::string_view file,
                                   const std::function<Sprite(std::string_view)>& picture) {
  return Parser(picture).parse(text, file);
}

}  // namespace zorvi
