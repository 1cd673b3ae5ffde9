#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/data_map.h"
#include "platform/storage/disk.h"

namespace zorvi {

// A sign that a file of the game's holds what the game keeps in it: a key of a section, or any key of the
// section when `key` is empty; with an `entry`, the key's value is a map that holds it, which tells apart
// files that keep different maps under the same key. A file of its name that shows none of its signs holds
// nothing of its own, and counts as damaged.
struct SaveMark {
  std::string file, section, key, entry;
};

// One INI file of the saves folder. Reads see earlier writes at once; the disk has them before the frame
// ends. A value that is missing, of the wrong type or out of range reads as the fallback.
class SaveFile {
 public:
  // It keeps the marks of its name; a file with none is judged by its lines alone.
  SaveFile(std::string folder, std::string name, const std::vector<SaveMark>& marks = {});
  ~SaveFile();

  bool exists() const;
  // Whether it was found damaged in this frame. It then holds its last good copy, or nothing.
  bool damaged() const;
  bool has(std::string_view section, std::string_view key) const;
  double number(std::string_view section, std::string_view key, double fallback) const;
  int integer(std::string_view section, std::string_view key, int fallback, int low, int high) const;
  std::string text(std::string_view section, std::string_view key, std::string_view fallback) const;
  // An empty map when the key is missing.
  DataMap map(std::string_view section, std::string_view key) const;

  void set(std::string_view section, std::string_view key, double value);
  void set(std::string_view section, std::string_view key, std::string_view value);
  void set(std::string_view section, std::string_view key, const DataMap& value);

 private:
  friend class Storage;
  struct State;

  // Reads the disk again if the file has changed there and nothing waits to be written.
  void refresh();
  // Writes what waits; says whether it wrote.
  bool flush(bool retryFailed);

  std::unique_ptr<State> state_;
};

// The saves folder.
class Storage {
 public:
  // Whether the storage is a game's own, and holds the folder so that no other game can play on it while it
  // lives, or only looks into it, as a tool does.
  enum class Use { looking, playing };

  // An empty name is the working folder. Each file is judged by the marks of its name. A game's own throws
  // FolderTaken when another game holds the folder.
  explicit Storage(std::string folder, std::vector<SaveMark> marks = {}, Use use = Use::looking);
  ~Storage() { flush(); }

  // The file as it stands now.
  SaveFile& file(std::string_view name);

  // Writes every changed file, and every file that went from the disk during play.
  void flush() { write(true, true); }
  // The same at a frame's end, where a write that failed is tried again only once a second.
  void endFrame();
  // How many times a file has been written.
  int writes() const { return writes_; }

 private:
  void write(bool retryFailed, bool closing);
  void writeBackLosses();

  std::string folder_;
  std::vector<SaveMark> marks_;
  std::optional<FolderLock> lock_;
  // Set when another game took the folder while this one's lock was gone with it: nothing more is written.
  bool ousted_ = false;
  std::map<std::string, SaveFile, std::less<>> files_;
  int frames_ = 0, writes_ = 0;
};

}  // namespace zorvi
