#include "platform/storage/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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
  explicit OpenFile(int descriptor) : descriptor_(checked(descriptor)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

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

// Never through a link, and never a file that was there before.
int createFresh(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// A folder may hold what someone keeps, so it is moved aside; anything else there is a stale temporary file,
// or a link or node in its place, and goes.
void clearAway(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return;
  if (!S_ISDIR(status.st_mode)) {
    ::unlink(path.c_str());
    return;
  }
  std::string aside = path + ".aside";
  for (int n = 2; ::lstat(aside.c_str(), &status) == 0; ++n) aside = fmt::format("{}.aside{}", path, n);
  ::rename(path.c_str(), aside.c_str());
}

OpenFile freshFile(const std::string& path) {
  int descriptor = createFresh(path);
  if (descriptor < 0 && errno == EEXIST) {
    clearAway(path);
    descriptor = createFresh(path);
  }
  return OpenFile(descriptor);
}

}  // namespace

SmallFile readSmallFile(const std::filesystem::path& path, std::size_t largest) {
  // Looked at before it is opened, since opening some devices does something.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (isGone(errno)) return {};
    throw std::system_error(errno, std::generic_category());
  }
  if (!S_ISREG(status.st_mode)) return {.found = true, .unfit = "is not a regular file"};
  std::optional<OpenFile> file;
  try {
    file.emplace(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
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

void replaceFile(const std::filesystem::path& path, std::string_view contents, bool durable) {
  std::filesystem::create_directories(path.parent_path());
  const OpenFile folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
  folder.lock();  // a game started twice would write the same temporary file
  const std::string temporary = path.string() + ".tmp";
  OpenFile file = freshFile(temporary);
  try {
    file.write(contents);
    if (durable) file.sync();
    file.close();
    checked(::rename(temporary.c_str(), path.c_str()));
  } catch (const std::system_error&) {
    ::unlink(temporary.c_str());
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
