#include "platform/storage/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  std::string read() const {
    std::string contents;
    std::array<char, 1 << 16> block{};
    while (const auto count = checked(::read(descriptor_, block.data(), block.size()))) {
      contents.append(block.data(), count);
    }
    return contents;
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

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
  try {
    return OpenFile(path, O_RDONLY).read();
  } catch (const std::system_error& error) {
    if (error.code().value() == ENOENT || error.code().value() == ENOTDIR) return std::nullopt;
    throw;
  }
}

void replaceFile(const std::filesystem::path& path, std::string_view contents, bool durable) {
  std::filesystem::create_directories(path.parent_path());
  const OpenFile folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
  folder.lock();  // a game started twice would write the same temporary file
  const std::string temporary = path.string() + ".tmp";
  try {
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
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
  if (::stat(path.c_str(), &status) != 0) return "missing";
  return fmt::format("{} {} {}.{}", status.st_ino, status.st_size, status.st_mtim.tv_sec,
                     status.st_mtim.tv_nsec);
}

}  // namespace zorvi
