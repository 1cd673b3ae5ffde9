#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <string>

#include "drive/driver.h"

namespace zorvi {

// The date at which a test's clock stands: noon of 2024-10-04.
inline constexpr double kTestNow = 20000.5;

// An empty folder that is removed afterwards. Its name is not ASCII, as a player's may not be.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
  // A file's contents; empty when there is none.
  std::string read(std::string_view name) const;
  void write(std::string_view name, std::string_view contents) const;

 private:
  std::string path_;
};

// A game started on a copy of another's saves as they stand, as a restart would find them, while that game
// plays on: a folder has one game at a time.
class Restarted : private TempFolder, public Driver {
 public:
  // `options` are the restart's but for the folder.
  Restarted(const TempFolder& played, DriveOptions options);

 private:
  DriveOptions copyFrom(const TempFolder& played, DriveOptions options) const;
};

// The ordinary account that a test runs a program as, so that the permissions of files apply to it as they do
// not to the superuser.
inline constexpr uid_t kNobody = 65534;
// Makes this process that account, as only the superuser can; false when it cannot.
bool becomeNobody();

// A desktop game without pixels on these saves, its clock standing at kTestNow.
DriveOptions optionsFor(const TempFolder& saves, std::uint64_t seed = 1);

// The same with nothing but a fixture's kinds and rooms. It starts in the first of them.
DriveOptions fixtureOptions(const TempFolder& saves, const std::function<void(Content&)>& fixture);

}  // namespace zorvi
