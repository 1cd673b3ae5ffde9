#include "platform/storage/storage.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/storage/disk.h"

namespace zorvi {
namespace {

namespace fs = std::filesystem;

// A file of ours begins and ends with these, which shows one that was cut short between two lines.
constexpr std::string_view kOpening = "; Zorvi\n";
constexpr std::string_view kClosing = "; end";
constexpr std::string_view kCopiesFolder = "last-good";

// Through a stream, which does not throw when the full disk being reported also holds standard error.
void report(const std::string& message) { std::cerr << "zorvi: " + message + '\n'; }

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

// SimpleIni passes over what it cannot read, so the lines are judged here.
bool isWhole(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return false;
  if (text.starts_with(kOpening) && text.find("\n" + std::string(kClosing)) == std::string_view::npos)
    return false;
  bool inSection = false;
  while (!text.empty()) {
    const auto end = std::min(text.find('\n'), text.size());
    const auto line = trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[' && line.back() == ']') {
      inSection = true;
      continue;
    }
    const auto equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) return false;
    const auto value = trimmed(line.substr(equals + 1));
    if (value.starts_with('{') && !DataMap::parse(value)) return false;
  }
  return inSection;
}

using Sections = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

Sections sectionsOf(const std::string& text) {
  CSimpleIniCaseA ini(true);
  ini.LoadData(text);
  CSimpleIniCaseA::TNamesDepend names;
  ini.GetAllSections(names);
  Sections sections;
  for (const auto& name : names) {
    auto& values = sections[name.pItem];
    for (const auto& [key, value] : *ini.GetSection(name.pItem)) values[key.pItem] = value;
  }
  return sections;
}

// Whether any of a file's marks shows in it, or it has none to show.
bool holdsItsOwn(const Sections& sections, const std::vector<SaveMark>& marks) {
  return marks.empty() || std::ranges::any_of(marks, [&](const SaveMark& mark) {
           const auto values = sections.find(mark.section);
           if (values == sections.end()) return false;
           if (mark.key.empty()) return !values->second.empty();
           const auto value = values->second.find(mark.key);
           if (value == values->second.end()) return false;
           if (mark.entry.empty()) return true;
           const std::optional<DataMap> map = DataMap::parse(value->second);
           return map && map->has(mark.entry);
         });
}

// Why a whole file is set aside all the same.
std::string nothingOfItsOwn(const std::vector<SaveMark>& marks) {
  std::vector<std::string> signs;
  for (auto mark = marks.begin(); mark != marks.end();) {
    // The entries of one key are named together.
    const auto others = std::find_if(mark, marks.end(), [&](const SaveMark& other) {
      return other.section != mark->section || other.key != mark->key ||
             other.entry.empty() != mark->entry.empty();
    });
    std::string sign = fmt::format("{} in [{}]", mark->key.empty() ? "key" : mark->key, mark->section);
    if (!mark->entry.empty()) {
      std::vector<std::string_view> entries;
      for (auto each = mark; each != others; ++each) entries.push_back(each->entry);
      sign += fmt::format(" holding {}", fmt::join(entries, " or "));
    }
    signs.push_back(std::move(sign));
    mark = mark->entry.empty() ? mark + 1 : others;
  }
  return fmt::format("holds nothing of its own (no {})", fmt::join(signs, " nor "));
}

// Far above what a save holds; anything larger is no save of ours.
constexpr std::size_t kLargestFile = 1 << 20;

struct Found {
  enum class Kind { nothing, whole, damaged };
  Kind kind = Kind::nothing;
  // The contents when whole; otherwise what is wrong.
  std::string text;
  // When whole, what the contents hold.
  Sections sections;
  // When nothing, whether that is because the folder could not be reached.
  bool unreached = false;
};

// A whole file that shows none of its marks is no save of its name: another file's, or an empty one.
Found readWhole(const fs::path& path, const std::vector<SaveMark>& marks = {},
                FolderLink folderLink = FolderLink::followed, FileLink fileLink = FileLink::followed) {
  SmallFile file;
  try {
    file = readSmallFile(path, kLargestFile, folderLink, fileLink);
  } catch (const std::system_error& error) {  // a file that is there, and that may be whole, is kept aside
    return {Found::Kind::damaged, fmt::format("cannot be read ({})", error.code().message())};
  }
  if (!file.found) return {.unreached = file.unreached};
  if (!file.unfit.empty()) return {Found::Kind::damaged, file.unfit};
  std::string& text = file.contents;
  if (text.starts_with("\xef\xbb\xbf")) text.erase(0, 3);
  if (!isWhole(text)) return {Found::Kind::damaged, "is damaged"};
  Sections sections = sectionsOf(text);
  if (!holdsItsOwn(sections, marks)) return {Found::Kind::damaged, nothingOfItsOwn(marks)};
  return {Found::Kind::whole, std::move(text), std::move(sections)};
}

// A text as it can be stored: a line break or a NUL in it, from wherever it came, would otherwise make lines
// of its own or spoil the file.
std::string oneLine(std::string_view text) {
  std::string line(text);
  std::ranges::replace_if(
      line, [](char c) { return c == '\n' || c == '\r' || c == '\0'; }, ' ');
  return line;
}

bool isThere(const fs::path& path) {
  std::error_code unknown;
  return fs::symlink_status(path, unknown).type() != fs::file_type::not_found;
}

// The first free name of those that a damaged thing is set aside as.
fs::path damagedName(const fs::path& path) {
  fs::path aside = path.string() + ".damaged";
  for (int n = 2; isThere(aside); ++n) aside = fmt::format("{}.damaged{}", path.string(), n);
  return aside;
}

// A link in the copies' place would take them into another folder, so it goes aside, as does anything else
// there that is no folder, for a real one to be made.
void setAsideUnlessFolder(const fs::path& folder) {
  std::error_code unknown;
  const fs::file_type type = fs::symlink_status(folder, unknown).type();
  if (unknown || type == fs::file_type::not_found || type == fs::file_type::directory) return;
  const fs::path aside = damagedName(folder);
  fs::rename(folder, aside, unknown);
  if (!unknown) {
    report(fmt::format("{} is not a folder and was set aside as {}", folder.string(),
                       aside.filename().string()));
  }
}

}  // namespace

struct SaveFile::State {
  fs::path path, copy;
  std::vector<SaveMark> marks;
  Sections sections;
  std::string stamp;
  bool exists = false, changed = false, failing = false;
  // Found damaged or unreadable, and to be set aside for what `damage` says.
  bool damaged = false;
  std::string damage;
  // Gone from the disk while the memory holds it, and not yet reported.
  bool lost = false;
  // A write that changed nothing still holds the file as read until the frame ends, so that the update's
  // later writes are not mixed with what another game has written meanwhile.
  bool held = false;
  // Read while its folder was out of reach, and not written since: what the disk holds is not known to the
  // game, and a file that has come there meanwhile, as when the folder is back, is not written over but
  // kept for good.
  bool unread = false, kept = false;

  bool due(bool retryFailed) const { return (changed || damaged) && (retryFailed || !failing) && !kept; }

  const std::string* find(std::string_view section, std::string_view key) const {
    const auto values = sections.find(section);
    if (values == sections.end()) return nullptr;
    const auto value = values->second.find(key);
    return value == values->second.end() ? nullptr : &value->second;
  }

  std::string serialise() const {
    CSimpleIniCaseA ini(true);
    ini.SetSpaces(false);
    for (const auto& [section, values] : sections) {
      ini.SetValue(section.c_str(), nullptr, nullptr);
      for (const auto& [key, value] : values) ini.SetValue(section.c_str(), key.c_str(), value.c_str());
    }
    std::string text(kOpening);
    ini.Save(text);
    return text.append(kClosing).append("\n");
  }

  // A copy is the game's alone: it is taken only as a regular file of a real folder of its own. Anything else
  // in its place serves as no copy, and gives way to the next one.
  Found readCopy() const { return readWhole(copy, marks, FolderLink::refused, FileLink::refused); }

  // The copy is a convenience: the file itself is what a failure is reported for.
  void keepCopy(const std::string& text) const {
    setAsideUnlessFolder(copy.parent_path());
    const Found kept = readCopy();
    if (kept.kind == Found::Kind::whole && kept.text == text) return;
    try {
      replaceFile(copy, text, false, FolderLink::refused, FileLink::refused);
    } catch (const std::system_error&) {
      return;
    }
  }

  // With a repair to come, the damaged file stays in its place too, so that a kill now loses nothing.
  void setAside() {
    const fs::path aside = damagedName(path);
    std::error_code noLink;
    if (changed) fs::create_hard_link(path, aside, noLink);
    if ((!changed || noLink) && isThere(path)) fs::rename(path, aside);
    report(fmt::format("{} {} and was set aside as {}", path.string(), damage, aside.filename().string()));
    damaged = false;
  }

  // Says whether the file has gone since it was read or written, and is to be written back.
  bool lostFromDisk() {
    if (exists && !changed && !damaged && fileStamp(path) == kMissing) changed = lost = true;
    return std::exchange(lost, false);
  }
};

SaveFile::SaveFile(std::string folder, std::string name, const std::vector<SaveMark>& marks)
    : state_(std::make_unique<State>()) {
  std::ranges::copy_if(marks, std::back_inserter(state_->marks),
                       [&](const SaveMark& mark) { return mark.file == name; });
  const fs::path home = std::move(folder);
  state_->copy = home / kCopiesFolder / name;
  state_->path = home / std::move(name);
}

SaveFile::~SaveFile() = default;

void SaveFile::refresh() {
  State& s = *state_;
  if (s.changed || s.damaged || s.held) return;
  std::string stamp = fileStamp(s.path);
  if (stamp == s.stamp) return;
  s.stamp = std::move(stamp);
  Found found = readWhole(s.path, s.marks);
  s.damaged = found.kind == Found::Kind::damaged;
  if (s.damaged) s.damage = found.text;
  s.unread = !s.exists && found.unreached;  // what it held is what the game read
  if (found.kind == Found::Kind::whole) s.keepCopy(found.text);
  if (found.kind != Found::Kind::whole && s.exists) {  // spoilt or gone during play: memory has it yet
    s.changed = true;
    s.lost = found.kind == Found::Kind::nothing;
    return;
  }
  if (s.damaged) {
    found = s.readCopy();
    s.changed = found.kind == Found::Kind::whole;
  }
  s.exists = found.kind == Found::Kind::whole;
  s.sections = std::move(found.sections);
}

bool SaveFile::flush(bool retryFailed) {
  State& s = *state_;
  s.held = false;
  if (!s.due(retryFailed)) return false;
  const bool writing = s.changed;
  if (writing && s.unread && fileStamp(s.path) != kMissing) {
    report(
        fmt::format("{} was out of reach when the game read it, and is kept as it has come back: the game "
                    "saves nothing more in it",
                    s.path.string()));
    s.kept = true;
    return false;
  }
  try {
    if (s.damaged) s.setAside();
    if (writing) {
      const std::string text = s.serialise();
      replaceFile(s.path, text, true);
      if (holdsItsOwn(s.sections, s.marks)) s.keepCopy(text);  // only what a read would take
    }
  } catch (const std::system_error& error) {
    if (!s.failing) report(fmt::format("cannot write {}: {}", s.path.string(), error.code().message()));
    s.failing = true;
    return false;
  }
  s.changed = s.failing = s.unread = false;
  s.stamp = fileStamp(s.path);
  return writing;
}

bool SaveFile::exists() const { return state_->exists; }

bool SaveFile::damaged() const { return state_->damaged; }

bool SaveFile::has(std::string_view section, std::string_view key) const {
  return state_->find(section, key) != nullptr;
}

double SaveFile::number(std::string_view section, std::string_view key, double fallback) const {
  const std::string* stored = state_->find(section, key);
  if (!stored) return fallback;
  double value = 0;
  const char* end = stored->data() + stored->size();
  const auto read = std::from_chars(stored->data(), end, value);
  return read.ec == std::errc{} && read.ptr == end && std::isfinite(value) ? value : fallback;
}

int SaveFile::integer(std::string_view section, std::string_view key, int fallback, int low, int high) const {
  return wholeInRange(number(section, key, fallback), fallback, low, high);
}

std::string SaveFile::text(std::string_view section, std::string_view key, std::string_view fallback) const {
  const std::string* stored = state_->find(section, key);
  return stored ? *stored : std::string(fallback);
}

DataMap SaveFile::map(std::string_view section, std::string_view key) const {
  return DataMap::parse(text(section, key, " ")).value_or(DataMap{});
}

void SaveFile::set(std::string_view section, std::string_view key, double value) {
  set(section, key, fmt::format("{}", value));
}

void SaveFile::set(std::string_view section, std::string_view key, const DataMap& value) {
  set(section, key, value.serialise());
}

void SaveFile::set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string line = oneLine(value);
  const std::string* stored = state_->find(section, key);
  if (stored && *stored == line) {
    state_->held = true;
    return;
  }
  state_->sections[std::string(section)][std::string(key)] = line;
  state_->exists = state_->changed = true;
}

Storage::Storage(std::string folder, std::vector<SaveMark> marks, Use use)
    : folder_(folder.empty() ? "." : std::move(folder)), marks_(std::move(marks)) {
  if (use == Use::playing) lock_.emplace(folder_);
}

SaveFile& Storage::file(std::string_view name) {
  SaveFile& found = files_.try_emplace(std::string(name), folder_, std::string(name), marks_).first->second;
  found.refresh();
  return found;
}

void Storage::endFrame() { write(++frames_ % kFramesPerSecond == 0, false); }

void Storage::write(bool retryFailed, bool closing) {
  if (ousted_) return;
  const bool due =
      std::ranges::any_of(files_, [&](const auto& file) { return file.second.state_->due(retryFailed); });
  if (!due && !closing) return;
  // The lock goes with the folder, and another game may have started on it since.
  if (lock_ && !lock_->renew()) {
    ousted_ = true;
    report(fmt::format("another game took {} while it was gone; this one saves nothing more there", folder_));
    return;
  }
  writeBackLosses();
  for (auto& [name, saved] : files_) writes_ += saved.flush(retryFailed) ? 1 : 0;
}

// A file that went away during play, perhaps with its whole folder, would otherwise come back only once
// something in it changes.
void Storage::writeBackLosses() {
  std::vector<std::string> lost;
  for (auto& [name, saved] : files_) {
    if (saved.state_->lostFromDisk()) lost.push_back(saved.state_->path.string());
  }
  if (lost.empty()) return;
  const bool folderGone = !isThere(folder_);
  report(fmt::format("{} {} removed during play; the game writes back what it holds",
                     folderGone ? folder_ : fmt::format("{}", fmt::join(lost, ", ")),
                     !folderGone && lost.size() > 1 ? "were" : "was"));
}

}  // namespace zorvi
