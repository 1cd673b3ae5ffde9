/*
 * Reads a sheet of drawings and works out what each one needs in order to be rendered alone.
 * Definitions parses files and finds their elements by id; Sheet combines its own with the shared
 * ones and turns each top-level <g> that has an id into a PictureSource, using describe and
 * needsOf. From that, isolate copies styles, group and needs into a new document and freezes it at
 * one frame, while fingerprint digests the drawings' source. Pictures hold nodes that point into
 * the parsed documents, so these must live as long as the sheet.
 */
#include "art/sheet.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string_view>

#include "art/frames.h"
#include "platform/shapes/shape.h"

namespace zorvi::bake {
namespace {

constexpr double kDefaultDensity = 2;
constexpr double kDefaultRate = 15;
constexpr int kMostFrames = 1000;
constexpr const char* kSharedFolder = "shared";

// Calls `visit` for an element and for every element below it.
template <typename Visit>
void forEachElement(pugi::xml_node element, const Visit& visit) {
  visit(element);
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) forEachElement(child, visit);
  }
}

// Adds the id of every url(#id) in an attribute or a style sheet.
void addUrls(std::string_view text, std::vector<std::string>& ids) {
  for (std::size_t at = text.find("url("); at != std::string_view::npos; at = text.find("url(", at + 1)) {
    // Steps over "url(" and an opening quote or spaces. In url(#sky) the hash is at 4 and the
    // bracket at 8, which leaves 8 - 4 - 1 = 3 characters.
    const std::size_t hash = text.find_first_not_of("\"' ", at + 4);
    if (hash == std::string_view::npos || text[hash] != '#') continue;
    ids.emplace_back(text.substr(hash + 1, text.find_first_of("\"' )", hash) - hash - 1));
  }
}

// The ids that an element and those below it refer to.
std::vector<std::string> references(pugi::xml_node top) {
  std::vector<std::string> ids;
  forEachElement(top, [&](pugi::xml_node element) {
    // This is the text of a <style>, whose rules may refer to ids as well.
    addUrls(element.child_value(), ids);
    const bool animatesLink = std::string_view(element.attribute("attributeName").value()).ends_with("href");
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view name = attribute.name();
      addUrls(attribute.value(), ids);
      // The ending covers both href and xlink:href. An animated link lists its targets in values,
      // so "#a;#b" gives a and b.
      if (!name.ends_with("href") && !(animatesLink && name == "values")) continue;
      for (const std::string& link : split(attribute.value(), ';')) {
        if (!link.starts_with('#')) fail("the link \"{}\" does not start with #", link);
        ids.push_back(link.substr(1));
      }
    }
  });
  return ids;
}

// A missing attribute gives the fallback, but one that is present must hold exactly one number
// above zero.
double positiveNumber(pugi::xml_node element, const char* name, double fallback) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) return fallback;
  const std::vector<double> numbers = parseNumbers(attribute.value());
  if (numbers.size() != 1 || numbers[0] <= 0) fail("{} must be a positive number", name);
  return numbers[0];
}

// The most data-frame children that any element of a picture has.
int drawnFrames(pugi::xml_node group) {
  // Starts at 1, so a picture without data-frame children has one frame.
  std::size_t most = 1;
  forEachElement(group,
                 [&](pugi::xml_node element) { most = std::max(most, frameChildren(element).size()); });
  return static_cast<int>(most);
}

}  // namespace

pugi::xml_node Definitions::load(const fs::path& file) {
  const std::string text = readFile(file);
  const auto lineAt = [&](std::ptrdiff_t offset) {
    return 1 + std::ranges::count(std::string_view(text).substr(0, static_cast<std::size_t>(offset)), '\n');
  };
  // Kept in documents_ and not in a local, because styles_ and byId_ store nodes that point into
  // it.
  pugi::xml_document& document = documents_.emplace_back();
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) fail("{}:{}: {}", file.string(), lineAt(parsed.offset), parsed.description());
  const pugi::xml_node root = document.child("svg");
  if (!root) fail("{}: there is no <svg> element", file.string());

  forEachElement(root, [&](pugi::xml_node element) {
    if (std::string_view(element.name()) == "style") styles_.push_back(element);
    const pugi::xml_attribute id = element.attribute("id");
    // emplace leaves an existing entry alone, so an id must be unique across all files loaded into
    // the same Definitions.
    if (id && !byId_.emplace(id.value(), element).second) {
      fail("{}:{}: {} is defined twice", file.string(), lineAt(element.offset_debug()), id.value());
    }
  });
  return root;
}

// An unknown id gives a null node, which callers must test for.
pugi::xml_node Definitions::find(const std::string& id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? pugi::xml_node() : found->second;
}

Definitions loadSharedDefinitions(const fs::path& art) {
  Definitions shared;
  for (const fs::path& file : findFiles(art / kSharedFolder, ".svg")) shared.load(file);
  return shared;
}

std::vector<fs::path> findSheets(const fs::path& art) {
  std::vector<fs::path> files = findFiles(art, ".svg");
  // Compares only the first part of the path below art, so shared/a.svg is left out while
  // trees/shared.svg stays.
  std::erase_if(files,
                [&](const fs::path& file) { return *file.lexically_relative(art).begin() == kSharedFolder; });
  return files;
}

// Members are initialised in the order of their declaration, so file_ and own_ must be declared
// before root_.
Sheet::Sheet(fs::path file, const Definitions& shared)
    : file_(std::move(file)), shared_(shared), root_(own_.load(file_)), styles_(shared.styles()) {
  // The sheet's own styles come last, so that they win over shared rules of equal weight. The list
  // must be complete before describe runs, since needsOf starts from it.
  styles_.insert(styles_.end(), own_.styles().begin(), own_.styles().end());
  for (pugi::xml_node group : root_.children("g")) {
    if (!group.attribute("id")) continue;
    // Leaves the picture around its own origin. Since the parsed document itself changes, moving a
    // group by its transform does not alter the fingerprint either.
    group.remove_attribute("transform");
    try {
      pictures_.push_back(describe(group));
    } catch (const std::exception& error) {
      fail("{}: {}: {}", file_.string(), group.attribute("id").value(), error.what());
    }
  }
}

PictureSource Sheet::describe(pugi::xml_node group) const {
  PictureSource picture;
  picture.name = group.attribute("id").value();
  picture.group = group;
  // The picture's own density goes before the sheet's, and that before the default.
  picture.density =
      positiveNumber(group, "data-density", positiveNumber(root_, "data-density", kDefaultDensity));
  picture.rate = positiveNumber(group, "data-rate", kDefaultRate);
  picture.shape = group.attribute("data-shape").value();
  if (!picture.shape.empty()) Shape::parse(picture.shape);  // only to have it checked
  // empty() tells whether the attribute is missing, so its presence alone makes the picture loop,
  // whatever its value.
  picture.loops = !group.attribute("data-loop").empty();
  picture.needs = needsOf(group);

  // Defaults to the largest set of data-frame children. The range is checked before the cast,
  // which cuts off a fraction: 2.7 gives 2 frames.
  const double frames = positiveNumber(group, "data-frames", drawnFrames(group));
  if (frames < 1 || frames > kMostFrames) fail("data-frames must be from 1 to {}", kMostFrames);
  picture.frames = static_cast<int>(frames);

  if (const pugi::xml_attribute box = group.attribute("data-box")) {
    const std::vector<double> n = parseNumbers(box.value());
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) fail("data-box must be \"x y width height\"");
    picture.box = Area{n[0], n[1], n[2], n[3]};
  }
  return picture;
}

// Follows links of links: starting from the styles and the group, each element found is searched
// in turn. An id is handled once, which also ends circular links.
std::vector<pugi::xml_node> Sheet::needsOf(pugi::xml_node group) const {
  std::vector<pugi::xml_node> pending = styles_;
  pending.push_back(group);
  std::set<std::string> seen;
  std::vector<pugi::xml_node> needs;
  while (!pending.empty()) {
    const pugi::xml_node element = pending.back();
    pending.pop_back();
    for (const std::string& id : references(element)) {
      if (!seen.insert(id).second) continue;
      // The sheet's own definition hides a shared one with the same id.
      const pugi::xml_node target = own_.find(id) ? own_.find(id) : shared_.find(id);
      if (!target) fail("nothing defines #{}", id);
      needs.push_back(target);
      pending.push_back(target);
    }
  }
  // The renderer takes the first of two equal ids, and a shared piece may hide one deep inside.
  std::stable_partition(needs.begin(), needs.end(),
                        [&](pugi::xml_node need) { return need.root() == root_.root(); });
  return needs;
}

std::string Sheet::fingerprint() const {
  std::ostringstream text;
  root_.print(text, "", pugi::format_raw);
  for (const pugi::xml_node style : shared_.styles()) style.print(text, "", pugi::format_raw);
  std::set<pugi::xml_node> seen;
  for (const PictureSource& picture : pictures_) {
    for (const pugi::xml_node need : picture.needs) {
      // The sheet's own needs were already printed with the root, and a shared one is printed once
      // however many pictures use it. The set only tests for membership; the text follows the
      // order of the pictures, not of addresses.
      if (need.root() != root_.root() && seen.insert(need).second) need.print(text, "", pugi::format_raw);
    }
  }
  return digest(text.str());
}

pugi::xml_document Sheet::isolate(const PictureSource& picture, int frame) const {
  pugi::xml_document document;
  pugi::xml_node svg = document.append_child("svg");
  for (const pugi::xml_attribute inherited : root_.attributes()) svg.append_copy(inherited);
  // Replaces a copied attribute of the same name, where appending would double it.
  setAttribute(svg, "xmlns", "http://www.w3.org/2000/svg");
  setAttribute(svg, "xmlns:xlink", "http://www.w3.org/1999/xlink");
  for (const pugi::xml_node style : styles_) svg.append_copy(style);
  svg.append_copy(picture.group);
  // Elements in <defs> are not drawn by themselves, only where something refers to them.
  pugi::xml_node defs = svg.append_child("defs");
  for (const pugi::xml_node need : picture.needs) defs.append_copy(need);

  // A loop stops short of progress 1, where it would start again: 4 frames stand at 0, 0.25, 0.5
  // and 0.75. Otherwise the last frame reaches the end: 5 frames stand at 0, 0.25, 0.5, 0.75 and
  // 1. A single frame that does not loop has 0 steps and stays at progress 0.
  const int steps = picture.loops ? picture.frames : picture.frames - 1;
  // Changes only the copies, so the sheet can be isolated again for other frames.
  freezeFrame(svg, frame, steps == 0 ? 0 : static_cast<double>(frame) / steps);
  return document;
}

}  // namespace zorvi::bake
