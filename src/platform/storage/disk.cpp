#include "platform/storage/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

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
  // Gives the descriptor up, open.
  int release() { return std::exchange(descriptor_, -1); }
  void close() {
    const int result = ::close(descriptor_);
    descriptor_ = -1;
    checked(result);
  }

 private:
  int descriptor_;
};

bool isGone(int error) { return error == ENOENT || error == ENOTDIR; }

// A folder's name as given, less the slashes that end it, with which a link in its place would be followed.
std::string withoutTrailingSlashes(const std::filesystem::path& folder) {
  std::string name = folder.string();
  while (name.size() > 1 && name.ends_with('/')) name.pop_back();
  return name;
}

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

// A folder may hold what someone keeps, so it is moved aside, as what stood at `place` when it was moved from
// there; anything else there is a stale temporary file, or a link or node in its place, and goes.
void clearAway(const OpenFile& folder, const std::string& name, const std::string& place = {}) {
  struct stat status {};
  if (!isThere(folder, name, status)) return;
  if (!S_ISDIR(status.st_mode)) {
    ::unlinkat(folder.descriptor(), name.c_str(), 0);
    return;
  }
  const std::string& from = place.empty() ? name : place;
  std::string aside = from + ".aside";
  for (int n = 2; isThere(folder, aside, status); ++n) aside = fmt::format("{}.aside{}", from, n);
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

bool isSameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

const std::string kLockName = "zorvi.lock";

// Never through a link, and never waiting on a pipe.
int openLockFile(const OpenFile& folder, int access) {
  return ::openat(folder.descriptor(), kLockName.c_str(),
                  access | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
}

// Whether a file open is the one that stands at a name.
bool isOpenAs(int descriptor, const struct stat& there) {
  struct stat open {};
  return ::fstat(descriptor, &open) == 0 && isSameFile(open, there);
}

// Whether the lock file open is still the one in the folder, and not one put in its place meanwhile.
bool isInPlace(const OpenFile& folder, int descriptor) {
  struct stat there {};
  return isThere(folder, kLockName, there) && isOpenAs(descriptor, there);
}

// Writes this process's number in a lock file, only for the message of a game that is refused; so a file that
// cannot be written does without.
void writeNumber(int descriptor) {
  const std::string process = fmt::format("{}\n", ::getpid());
  [[maybe_unused]] const bool named =
      ::ftruncate(descriptor, 0) == 0 && ::pwrite(descriptor, process.data(), process.size(), 0) > 0;
}

// The process number that a lock file holds, or 0.
int numberIn(int descriptor) {
  std::array<char, 32> text{};
  const auto count = ::pread(descriptor, text.data(), text.size(), 0);
  int process = 0;
  if (count > 0) std::from_chars(text.data(), text.data() + count, process);
  return process;
}

// A lock as the system lists it: who took it, and on which file.
struct ListedLock {
  int process = 0;
  unsigned major = 0, minor = 0;
  ino_t inode = 0;
};

// The locks taken with flock, from the system's table of them; none where there is no such table.
std::vector<ListedLock> listedLocks() {
  std::ifstream table("/proc/locks");
  std::vector<ListedLock> locks;
  // Such as "3: FLOCK  ADVISORY  WRITE 2355 fe:00:10952844 0 EOF"; one that waits has "->" after its number.
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string number, kind, advisory, mode, file;
    ListedLock lock;
    if (!(fields >> number >> kind >> advisory >> mode >> lock.process >> file) || kind != "FLOCK") continue;
    const char* const end = file.data() + file.size();
    auto read = std::from_chars(file.data(), end, lock.major, 16);
    if (read.ec != std::errc{} || read.ptr == end || *read.ptr != ':') continue;
    read = std::from_chars(read.ptr + 1, end, lock.minor, 16);
    if (read.ec != std::errc{} || read.ptr == end || *read.ptr != ':') continue;
    read = std::from_chars(read.ptr + 1, end, lock.inode);
    if (read.ec == std::errc{}) locks.push_back(lock);
  }
  return locks;
}

// The process that holds a lock of a file, as the system lists it: the one whose number the file holds, if
// the system lists that one, or else any that it lists for the file. So a number left by a game that has
// ended names nobody. 0 when the system lists none.
int holderOf(const struct stat& file, int named = 0) {
  int listed = 0;
  for (const ListedLock& lock : listedLocks()) {
    if (lock.inode != file.st_ino || lock.process <= 0) continue;
    if (lock.process == named) return named;  // some file systems list their files under another device
    if (lock.major == major(file.st_dev) && lock.minor == minor(file.st_dev)) listed = lock.process;
  }
  return listed;
}

// Whether a process has the folder open, leaving out some descriptors of this process. A game keeps its
// folder open while it holds it, so a lock file with names in two folders, as a copy of a folder made of
// links has, tells by its holder which of them is held. When that cannot be told, it says yes: a game refused
// is better than two on one folder.
bool hasOpen(int process, const OpenFile& folder, std::initializer_list<int> leftOut) {
  struct stat wanted {};
  if (process <= 0 || ::fstat(folder.descriptor(), &wanted) != 0) return true;
  std::vector<std::string> ownNames;
  if (process == ::getpid()) {
    for (const int descriptor : leftOut) ownNames.push_back(std::to_string(descriptor));
  }
  std::error_code unreadable;
  std::filesystem::directory_iterator entry(fmt::format("/proc/{}/fd", process), unreadable);
  for (; !unreadable && entry != std::filesystem::directory_iterator(); entry.increment(unreadable)) {
    if (std::ranges::find(ownNames, entry->path().filename().string()) != ownNames.end()) continue;
    struct stat open {};
    if (::stat(entry->path().c_str(), &open) == 0 && S_ISDIR(open.st_mode) && isSameFile(open, wanted)) {
      return true;
    }
  }
  return static_cast<bool>(unreadable);
}

enum class Replaced { held, again, unwritable };

// Puts a lock file of this game's own, locked before anyone can see it, in the place of what stands there, if
// that is still `old`: a lock file that is nobody's to keep, or anything else, which is cleared away as a
// temporary's leftovers are. Games replace it one at a time, under the folder's own lock that writes take
// too, so that none replaces another's new one for the old one that it judged.
Replaced replaceLock(const OpenFile& folder, const struct stat& old, int& held) {
  const std::string temporary = fmt::format("{}.{}.tmp", kLockName, ::getpid());
  std::optional<OpenFile> turn, file;
  struct stat there {};
  try {
    turn.emplace(folder, ".", O_RDONLY | O_DIRECTORY);
    turn->lock();
    if (!isThere(folder, kLockName, there) || !isSameFile(there, old)) return Replaced::again;
    file.emplace(freshFile(folder, temporary).release());
    checked(::flock(file->descriptor(), LOCK_EX | LOCK_NB));
    writeNumber(file->descriptor());
    if (S_ISDIR(old.st_mode)) clearAway(folder, kLockName);  // which a file cannot be renamed over
    checked(::renameat(folder.descriptor(), temporary.c_str(), folder.descriptor(), kLockName.c_str()));
  } catch (const std::system_error&) {
    if (file) ::unlinkat(folder.descriptor(), temporary.c_str(), 0);
    return Replaced::unwritable;
  }
  held = file->release();
  return Replaced::held;
}

// Opens the saves folder, making it first when nothing at all stands at its name: nothing is made where a
// link leads, since a link to nothing is most often a disk that is not there yet. -1 when it cannot be
// reached, and why when what stands at its name is no folder.
int reachFolder(const std::filesystem::path& folder, std::string& why) {
  const std::string name = withoutTrailingSlashes(folder);
  struct stat status {};
  if (::lstat(name.c_str(), &status) != 0) {
    std::error_code unmade;  // then it cannot be opened either
    if (errno == ENOENT) std::filesystem::create_directories(name, unmade);
  }
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0 || ::lstat(name.c_str(), &status) != 0) return descriptor;
  struct stat target {};
  const bool leads = ::stat(name.c_str(), &target) == 0;
  if (S_ISLNK(status.st_mode) && (!leads || !S_ISDIR(target.st_mode))) {
    std::error_code unread;
    why = fmt::format("the saves folder {} is a link to {}, which is {}", name,
                      std::filesystem::read_symlink(name, unread).string(),
                      leads ? "not a folder" : "not there");
  } else if (!S_ISLNK(status.st_mode) && !S_ISDIR(status.st_mode)) {
    why = fmt::format("the saves folder {} is not a folder", name);
  }
  return -1;
}

}  // namespace

FolderLock::FolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::string why;
  folderDescriptor_ = reachFolder(folder_, why);
  if (!why.empty()) throw std::runtime_error(why);
  take();
}

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
  for (int* descriptor : {&descriptor_, &folderDescriptor_}) {
    if (*descriptor >= 0) ::close(std::exchange(*descriptor, -1));
  }
}

// Looked up by the folder's name, which may have been given to another folder meanwhile.
bool FolderLock::isHeld() const {
  struct stat there {};
  return descriptor_ >= 0 && ::lstat((folder_ / kLockName).c_str(), &there) == 0 &&
         isOpenAs(descriptor_, there);
}

// A lock file is the game's to hold once it is locked and still in its place. One that the game cannot write,
// as another account's may be, or that has names elsewhere too, is nobody's to keep: it is locked first, in
// case a running game holds it, and then replaced by one of the game's own. So is anything else in its place,
// which is never opened.
void FolderLock::take() {
  if (folderDescriptor_ < 0) {
    std::string unreached;
    folderDescriptor_ = reachFolder(folder_, unreached);
    if (folderDescriptor_ < 0) return;  // out of reach for now
  }
  const OpenFile folder(::dup(folderDescriptor_));
  // A round ends held, refused or with nothing to hold, unless another game changed the file meanwhile.
  for (int round = 0; round < 8; ++round) {
    struct stat status {};
    if (isThere(folder, kLockName, status) && !S_ISREG(status.st_mode)) {
      if (replaceLock(folder, status, descriptor_) == Replaced::again) continue;
      return;
    }
    bool writable = true;
    int descriptor = openLockFile(folder, O_RDWR);
    if (descriptor < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
      writable = false;
      descriptor = openLockFile(folder, O_RDONLY);
    }
    if (descriptor < 0) {
      if (errno != EACCES && errno != EPERM) return;
      // One that cannot even be read is asked of the system, as a game of another account may hold it.
      if (!isThere(folder, kLockName, status)) return;  // nor can one be made
      if (const int holder = holderOf(status); holder > 0) refuse(holder);
      if (replaceLock(folder, status, descriptor_) == Replaced::again) continue;
      return;
    }
    const OpenFile file(descriptor);
    if (::fstat(file.descriptor(), &status) != 0 || !S_ISREG(status.st_mode))
      continue;  // swapped: look again
    const bool linked = status.st_nlink > 1;
    if (::flock(file.descriptor(), LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK) return;  // a file system without locks
      if (!isInPlace(folder, file.descriptor())) continue;
      const int holder = holderOf(status, numberIn(file.descriptor()));
      // Held, but for another folder that has the file too.
      if (linked && !hasOpen(holder, folder, {folder.descriptor(), folderDescriptor_})) {
        if (replaceLock(folder, status, descriptor_) == Replaced::again) continue;
        return;
      }
      refuse(holder);
    }
    if (!isInPlace(folder, file.descriptor())) continue;
    if (writable && !linked) {
      writeNumber(file.descriptor());
      descriptor_ = ::dup(file.descriptor());
      return;
    }
    // The old one stays locked until its replacement is in place.
    switch (replaceLock(folder, status, descriptor_)) {
      case Replaced::held:
        return;
      case Replaced::unwritable:  // a folder that cannot be written is held through the file there
        descriptor_ = ::dup(file.descriptor());
        return;
      case Replaced::again:
        continue;
    }
  }
}

void FolderLock::refuse(int holder) const {
  throw FolderTaken(
      fmt::format("{} is in use by another game{}: only one game at a time can play on a saves folder",
                  withoutTrailingSlashes(folder_), holder > 0 ? fmt::format(" (process {})", holder) : ""));
}

bool FolderLock::renew() {
  if (isHeld()) return true;
  release();
  try {
    take();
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
    if (isGone(error.code().value())) return {.unreached = !folder};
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
