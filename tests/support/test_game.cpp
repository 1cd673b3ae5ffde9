/*
 * Gives tests a saves folder of their own and options that start a game on it. A TempFolder lasts
 * as long as its object, and Restarted fills its own from another game's before its Driver starts.
 */
#include "support/test_game.h"

#include <grp.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/storage/disk.h"

namespace zorvi {

// In memory where the machine allows, since every save is synced.
TempFolder::TempFolder()
    : path_(
          (std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path()) /
          "zorvi-niño-XXXXXX") {
  // mkdtemp writes the final name over the X's in path_ itself.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure without throwing, as a destructor needs.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::read(std::string_view name) const { return readFile(*this / name).value_or(""); }

void TempFolder::write(std::string_view name, std::string_view contents) const {
  std::ofstream(*this / name, std::ios::binary) << contents;
}

Restarted::Restarted(const TempFolder& played, DriveOptions options)
    : Driver(copyFrom(played, std::move(options))) {}

DriveOptions Restarted::copyFrom(const TempFolder& played, DriveOptions options) const {
  namespace fs = std::filesystem;
  fs::copy(played.path(), path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  options.game.saves = path();
  return options;
}

// The user comes last: once it is given up, the groups can no longer be changed.
bool becomeNobody() { return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0; }

DriveOptions optionsFor(const TempFolder& saves, std::uint64_t seed) {
  return {.game = {.saves = saves.path(), .seed = seed, .now = kTestNow}};
}

DriveOptions fixtureOptions(const TempFolder& saves, const std::function<void(Content&)>& fixture) {
  DriveOptions options = optionsFor(saves);
  // Captured by copy, since the function is called after this one has returned.
  options.amend = [fixture](Content& content) {
    content = {};
    fixture(content);
    // at() throws if the fixture added no room.
    content.firstRoom = content.rooms.at(0).name;
  };
  return options;
}

}  // namespace zorvi
