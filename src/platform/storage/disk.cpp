#include "platform/storage/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <optional>
#include <system_error>

namespace zorvi {
namespace {

template <class Result>
Result checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

class OpenFile {
 public:
  OpenFile(const std::filesystem::path& path, int flags)
      : descriptor_(checked(::open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
  OpenFile(const OpenFile& folder, const std::string& name, int flags)
      : descriptor_(checked(::openat(folder.descriptor_, name.c_str(), flags | O_CLOEXEC, 0644))) {}
  explicit OpenFile(int descriptor) : descriptor_(checked(descriptor)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  int descriptor() const { return descriptor_; }

  // Stops once it holds more than `most` bytes.
  std::string read(std::size_t most = std::string().max_size()) const {
    std::string contents;
    std::array<char, 1 << 16> block{};
    while (contents.size() <= most) {
      const auto count = checked(::read(descriptor_, block.data(), block.size()));
      if (count == 0) break;
      contents.append(block.data(), count);
    }
    return contents;
  }
  bool isRegular() const {
    struct stat status {};
    checked(::fstat(descriptor_, &status));
    return S_ISREG(status.st_mode);
  }
  void write(std::string_view rest) const {
    while (!rest.empty()) rest.remove_prefix(checked(::write(descriptor_, rest.data(), rest.size())));
  }
  void sync() const { checked(::fsync(descriptor_)); }
  // Waits for its turn, and keeps it until closed. A file system without locks does without.
  void lock() const { ::flock(descriptor_, LOCK_EX); }
  void close() {
    const int result = ::close(descriptor_);
    descriptor_ = -1;
    checked(result);
  }

 private:
  int descriptor_;
};

bool isGone(int error) { return error == ENOENT || error == ENOTDIR; }

std::filesystem::path folderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : ".";
}

// The folder that a file is in. What is done there is done through it, so that a link put in the folder's
// place meanwhile leads nowhere else. A refused link fails to open as anything else that is no folder does.
int openFolder(const std::filesystem::path& path, int flags, FolderLink folderLink) {
  const int noLink = folderLink == FolderLink::refused ? O_NOFOLLOW : 0;
  return ::open(folderOf(path).c_str(), flags | O_DIRECTORY | noLink | O_CLOEXEC);
}

// Never through a link, and never a file that was there before.
int createFresh(const OpenFile& folder, const std::string& name) {
  return ::openat(folder.descriptor(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  0644);
}

bool isThere(const OpenFile& folder, const std::string& name, struct stat& status) {
  return ::fstatat(folder.descriptor(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// A folder may hold what someone keeps, so it is moved aside; anything else there is a stale temporary file,
// or a link or node in its place, and goes.
void clearAway(const OpenFile& folder, const std::string& name) {
  struct stat status {};
  if (!isThere(folder, name, status)) return;
  if (!S_ISDIR(status.st_mode)) {
    ::unlinkat(folder.descriptor(), name.c_str(), 0);
    return;
  }
  std::string aside = name + ".aside";
  for (int n = 2; isThere(folder, aside, status); ++n) aside = fmt::format("{}.aside{}", name, n);
  ::renameat(folder.descriptor(), name.c_str(), folder.descriptor(), aside.c_str());
}

OpenFile freshFile(const OpenFile& folder, const std::string& name) {
  int descriptor = createFresh(folder, name);
  if (descriptor < 0 && errno == EEXIST) {
    clearAway(folder, name);
    descriptor = createFresh(folder, name);
  }
  return OpenFile(descriptor);
}

bool isRegular(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Never through a link, and never waiting on a pipe.
int openLockFile(const OpenFile& folder, const std::string& name, int access) {
  return ::openat(folder.descriptor(), name.c_str(),
                  access | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
}

// The process that wrote its number into a lock file, or 0.
int holderOf(int descriptor) {
  std::array<char, 32> text{};
  const auto count = ::pread(descriptor, text.data(), text.size(), 0);
  int process = 0;
  if (count > 0) std::from_chars(text.data(), text.data() + count, process);
  return process;
}

constexpr std::string_view kLockName = "zorvi.lock";

}  // namespace

FolderLock::FolderLock(std::filesystem::path folder)
    : folder_(std::move(folder)), path_(folder_ / kLockName), descriptor_(take()) {}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

int FolderLock::take() const {
  std::error_code unmade;  // then the lock file cannot be made either
  std::filesystem::create_directories(folder_, unmade);
  std::optional<OpenFile> folder;
  try {
    folder.emplace(folder_, O_RDONLY | O_DIRECTORY);
  } catch (const std::system_error&) {
    return -1;
  }
  const std::string name(kLockName);
  int descriptor = openLockFile(*folder, name, O_RDWR);
  // Anything but a regular file in its place (a link, a folder, a pipe) is nobody's lock, and goes.
  const bool foreign = descriptor >= 0 ? !isRegular(descriptor) : errno == ELOOP || errno == EISDIR;
  if (foreign) {
    if (descriptor >= 0) ::close(descriptor);
    clearAway(*folder, name);
    descriptor = openLockFile(*folder, name, O_RDWR);
  }
  // A folder that cannot be written can still be held through a lock file that is there.
  if (descriptor < 0) descriptor = openLockFile(*folder, name, O_RDONLY);
  if (descriptor < 0) return -1;
  if (!isRegular(descriptor)) {
    ::close(descriptor);
    return -1;
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    // Only for the message of a game that is refused, so a file that cannot be written does without.
    const std::string process = fmt::format("{}\n", ::getpid());
    [[maybe_unused]] const bool named =
        ::ftruncate(descriptor, 0) == 0 && ::pwrite(descriptor, process.data(), process.size(), 0) > 0;
    return descriptor;
  }
  const int error = errno;
  const int holder = error == EWOULDBLOCK ? holderOf(descriptor) : 0;
  ::close(descriptor);
  if (error != EWOULDBLOCK) return -1;  // a file system without locks
  std::string named = folder_.string();
  while (named.size() > 1 && named.ends_with('/')) named.pop_back();
  throw FolderTaken(
      fmt::format("{} is in use by another game{}: only one game at a time can play on a saves folder", named,
                  holder > 0 ? fmt::format(" (process {})", holder) : ""));
}

bool FolderLock::renew() {
  if (descriptor_ < 0) return true;
  struct stat held {};
  struct stat there {};
  if (::fstat(descriptor_, &held) == 0 && ::lstat(path_.c_str(), &there) == 0 &&
      held.st_dev == there.st_dev && held.st_ino == there.st_ino) {
    return true;
  }
  ::close(descriptor_);
  descriptor_ = -1;
  try {
    descriptor_ = take();
  } catch (const FolderTaken&) {
    return false;
  }
  return true;
}

SmallFile readSmallFile(const std::filesystem::path& path, std::size_t largest, FolderLink folderLink,
                        FileLink fileLink) {
  const std::string name = path.filename().string();
  const bool noLink = fileLink == FileLink::refused;
  std::optional<OpenFile> folder, file;
  try {
    folder.emplace(openFolder(path, O_PATH, folderLink));
    // Looked at before it is opened, since opening some devices does something.
    struct stat status {};
    checked(::fstatat(folder->descriptor(), name.c_str(), &status, noLink ? AT_SYMLINK_NOFOLLOW : 0));
    if (!S_ISREG(status.st_mode)) return {.found = true, .unfit = "is not a regular file"};
    file.emplace(*folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | (noLink ? O_NOFOLLOW : 0));
  } catch (const std::system_error& error) {
    if (isGone(error.code().value())) return {};
    throw;
  }
  // It may have been swapped since it was looked at.
  if (!file->isRegular()) return {.found = true, .unfit = "is not a regular file"};
  std::string contents = file->read(largest);
  if (contents.size() > largest) return {.found = true, .unfit = "is too large"};
  return {.found = true, .contents = std::move(contents)};
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
  try {
    return OpenFile(path, O_RDONLY).read();
  } catch (const std::system_error& error) {
    if (isGone(error.code().value())) return std::nullopt;
    throw;
  }
}

void replaceFile(const std::filesystem::path& path, std::string_view contents, bool durable,
                 FolderLink folderLink, FileLink fileLink) {
  const std::filesystem::path place = folderOf(path);
  if (folderLink == FolderLink::followed) {
    std::filesystem::create_directories(place);
  } else {
    if (place.has_parent_path()) std::filesystem::create_directories(place.parent_path());
    if (::mkdir(place.c_str(), 0777) != 0 && errno != EEXIST)
      throw std::system_error(errno, std::generic_category());
  }
  const OpenFile folder(openFolder(path, O_RDONLY, folderLink));
  folder.lock();  // a game started twice would write the same temporary file
  const std::string name = path.filename().string(), temporary = name + ".tmp";
  OpenFile file = freshFile(folder, temporary);
  try {
    file.write(contents);
    if (durable) file.sync();
    file.close();
    // Anything but a regular file there is no file of the game's, and a folder would stop the renaming.
    struct stat status {};
    if (fileLink == FileLink::refused && isThere(folder, name, status) && !S_ISREG(status.st_mode))
      clearAway(folder, name);
    checked(::renameat(folder.descriptor(), temporary.c_str(), folder.descriptor(), name.c_str()));
  } catch (const std::system_error&) {
    ::unlinkat(folder.descriptor(), temporary.c_str(), 0);
    throw;
  }
  if (durable) folder.sync();
}

std::string fileStamp(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::string(kMissing);
  return fmt::format("{} {} {}.{}", status.st_ino, status.st_size, status.st_mtim.tv_sec,
                     status.st_mtim.tv_nsec);
}

}  // namespace zorvi
