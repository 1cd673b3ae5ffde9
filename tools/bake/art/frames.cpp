/*
 * Turns an SVG tree into a still by changing it in place. freezeFrame walks the tree, drops the
 * data-frame children that are not due, and hands each animation element to applyValue or
 * applyTransform, which write the result onto the parent element. Both get their value from
 * sample: it finds the keys around the progress, bends the share along a spline if there is one,
 * and lets mix blend the two strings number by number. The changes cannot be undone, so each frame
 * needs a fresh copy of the tree.
 */
#include "art/frames.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "support.h"

namespace zorvi::bake {
namespace {

// Lets a frame that falls exactly on a key count as having reached it.
constexpr double kSlack = 1e-9;
// Factors nearer to zero than this make applyTransform hide the element.
constexpr double kSmallestScale = 1e-3;

// A value taken apart: the numbers in it, and the text before each of them and after the last.
struct Mixable {
  // Has one entry fewer than texts, since takeApart opens a new text after each number.
  std::vector<double> numbers;
  // Begins with one empty text, so texts[i] stands before numbers[i] and texts[i + 1] after it.
  std::vector<std::string> texts{1};
};

// Spells #rgb and #rrggbb as rgb(r,g,b), so that colours mix like any other numbers.
std::string withDecimalColour(const std::string& value) {
  const bool isColour = value.starts_with('#') && (value.size() == 4 || value.size() == 7) &&
                        value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!isColour) return value;
  // 4 / 3 is 1 and 7 / 3 is 2: the hex digits of one channel.
  const std::size_t digits = value.size() / 3;
  const auto channel = [&](std::size_t n) {
    // A single digit stands for itself doubled, which is times 17: f is 15, and 15 * 17 is 255, or
    // ff.
    return std::stoi(value.substr(1 + n * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
  };
  return fmt::format("rgb({},{},{})", channel(0), channel(1), channel(2));
}

// Spaces and commas are dropped, so "1, 2" and "1 2" have the same form. "rgb(255,0,0)" gives the
// numbers 255, 0, 0 and the texts "rgb(", "", "", ")".
Mixable takeApart(const std::string& value) {
  Mixable parts;
  for (const char* at = value.c_str(); *at != '\0';) {
    char* end = nullptr;
    const double number = std::strtod(at, &end);
    // strtod also reads words such as "inf" and "nan" as numbers; a letter at this position is
    // therefore kept as text.
    if (end != at && std::isalpha(static_cast<unsigned char>(*at)) == 0) {
      parts.numbers.push_back(number);
      parts.texts.emplace_back();
      at = end;
    } else {
      if (*at != ' ' && *at != ',') parts.texts.back() += *at;
      ++at;
    }
  }
  return parts;
}

// The value part of the way between two others. Values of different form do not mix: the first holds.
std::string mix(const std::string& from, const std::string& to, double share) {
  const Mixable a = takeApart(withDecimalColour(from));
  const Mixable b = takeApart(withDecimalColour(to));
  // Equal texts also mean equally many numbers, so one index serves both below. A # still in the
  // first text marks a link such as #leaf2, whose digits must not be blended.
  if (a.texts != b.texts || a.numbers.empty() || a.texts[0].find('#') != std::string::npos) return from;
  std::string mixed = a.texts[0];
  for (std::size_t i = 0; i < a.numbers.size(); ++i) {
    // The separators were dropped, so an empty text between two numbers becomes a comma: halfway
    // from "0 0" to "10 4" is "5,2".
    const bool numberFollows = i + 1 < a.numbers.size() && a.texts[i + 1].empty();
    mixed += fmt::format("{:g}{}", std::lerp(a.numbers[i], b.numbers[i], share),
                         numberFollows ? "," : a.texts[i + 1]);
  }
  return mixed;
}

// The height of a keySplines curve, given as "x1 y1 x2 y2", at x.
double alongSpline(const std::vector<double>& handles, double x) {
  if (handles.size() != 4) fail("each of keySplines needs four numbers");
  // One coordinate of a cubic curve that runs from 0 to 1, with a and b from its two handles.
  const auto bezier = [](double a, double b, double t) {
    return 3 * (1 - t) * t * ((1 - t) * a + t * b) + t * t * t;
  };
  // Bisects for the t at which the curve reaches x, stepping by 1/4, 1/8 and so on, 22 times. This
  // needs an x coordinate that rises with t, as it does when both handles have x from 0 to 1.
  double t = 0.5;
  for (int halving = 2; halving < 24; ++halving) {
    t += std::ldexp(bezier(handles[0], handles[2], t) < x ? 1 : -1, -halving);
  }
  return bezier(handles[1], handles[3], t);
}

std::string sample(pugi::xml_node animation, double progress) {
  // A values list takes precedence; from and to count only without one.
  std::vector<std::string> values = split(animation.attribute("values").value(), ';');
  if (values.empty() && animation.attribute("from") && animation.attribute("to")) {
    values = {animation.attribute("from").value(), animation.attribute("to").value()};
  }
  if (values.empty()) fail("<{}> needs values, or from and to", animation.name());

  const std::string_view mode = animation.attribute("calcMode").value();
  std::vector<double> times;
  for (const std::string& time : split(animation.attribute("keyTimes").value(), ';')) {
    times.push_back(std::atof(time.c_str()));
  }
  // Without keyTimes the keys are spread evenly. Three values stand at 0, 1/2 and 1, but in
  // discrete mode at 0, 1/3 and 2/3, so that the last one is held as long as the others. The max
  // keeps a lone value from dividing by zero.
  if (times.empty()) {
    const std::size_t spans =
        mode == "discrete" ? values.size() : std::max<std::size_t>(values.size() - 1, 1);
    for (std::size_t i = 0; i < values.size(); ++i) {
      times.push_back(static_cast<double>(i) / static_cast<double>(spans));
    }
  }
  if (times.size() != values.size()) fail("keyTimes and values differ in length");

  std::size_t key = 0;
  while (key + 1 < times.size() && times[key + 1] <= progress + kSlack) ++key;
  // Beyond this line progress lies strictly between two keys, so the division below is by a
  // positive number.
  if (key + 1 == times.size() || mode == "discrete" || progress <= times[key]) return values[key];
  // With keys at 0, 0.5 and 1, a progress of 0.75 is in the second span with a share of 0.5.
  double share = (progress - times[key]) / (times[key + 1] - times[key]);
  const std::vector<std::string> splines = split(animation.attribute("keySplines").value(), ';');
  if (key < splines.size()) share = alongSpline(parseNumbers(splines[key]), share);
  return mix(values[key], values[key + 1], share);
}

void applyTransform(pugi::xml_node target, pugi::xml_node animation, double progress) {
  const char* name = animation.attribute("attributeName").as_string("transform");
  const std::string_view type = animation.attribute("type").as_string("translate");
  const std::string value = sample(animation, progress);
  // The renderer refuses a scale of zero.
  const auto vanishes = [](double factor) { return std::abs(factor) < kSmallestScale; };
  if (type == "scale" && std::ranges::any_of(parseNumbers(value), vanishes)) {
    setAttribute(target, "display", "none");
  } else {
    // Appends to what is there, so several animations of one element combine in document order:
    // "translate(4,2)" followed by a rotation of 30 becomes "translate(4,2) rotate(30)".
    setAttribute(target, name, fmt::format("{} {}({})", target.attribute(name).value(), type, value));
  }
}

void applyValue(pugi::xml_node target, pugi::xml_node animation, double progress) {
  const std::string name = animation.attribute("attributeName").value();
  if (name.empty()) fail("<animate> needs an attributeName");
  const std::string value = sample(animation, progress);
  setAttribute(target, name.c_str(), value);
  // Paint goes into the style as well, where it outranks the element's class.
  if (name == "opacity" || name.starts_with("fill") || name.starts_with("stroke")) {
    // The later of two equal declarations wins, so the new one goes behind the existing style.
    setAttribute(target, "style", fmt::format("{};{}:{}", target.attribute("style").value(), name, value));
  }
}

}  // namespace

// Removing first keeps the name unique. The element is a handle, so the change reaches its
// document although it is passed by value.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  element.remove_attribute(name);
  element.append_attribute(name) = value.c_str();
}

std::vector<pugi::xml_node> frameChildren(pugi::xml_node element) {
  std::vector<pugi::xml_node> frames;
  for (const pugi::xml_node child : element.children()) {
    if (child.attribute("data-frame")) frames.push_back(child);
  }
  return frames;
}

void freezeFrame(pugi::xml_node element, int frame, double progress) {
  // Direct children of <defs> are all kept, because links may point to any of them.
  if (std::string_view(element.name()) != "defs") {
    const std::vector<pugi::xml_node> frames = frameChildren(element);
    for (std::size_t i = 0; i < frames.size(); ++i) {
      // Frames repeat when an element has fewer than the picture: with 3 children, frame 4 keeps
      // the one at index 1.
      if (i != static_cast<std::size_t>(frame) % frames.size()) element.remove_child(frames[i]);
    }
  }
  // The renderer ignores the animation elements themselves, so they can stay.
  for (const pugi::xml_node child : element.children()) {
    const std::string_view name = child.name();
    if (name == "animate") {
      applyValue(element, child, progress);
    } else if (name == "animateTransform") {
      applyTransform(element, child, progress);
    } else {
      // Comes after the removal, so animations inside dropped frames are not sampled.
      freezeFrame(child, frame, progress);
    }
  }
}

}  // namespace zorvi::bake
