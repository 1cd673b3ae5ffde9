// Whole files in and out. Failures throw std::system_error.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvi {

// None when there is no such file.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Whether a file's folder may be a link. The player may keep the saves folder behind one, but a folder that
// the game makes in it must be real, so that nothing planted in its place can lead the game's files
// elsewhere.
enum class FolderLink { followed, refused };

// Whether a file may be reached through a link at its own name. A save's place is the player's, and what a
// link there leads to is judged as the file; but a file that only the game keeps is taken only as a regular
// file of its folder, and anything else in its place is cleared away when it is written.
enum class FileLink { followed, refused };

// What stands where a small file of the player's belongs.
struct SmallFile {
  bool found = false;
  std::string contents;
  // Why it is not taken, when it is no regular file or is larger than allowed.
  std::string unfit;
  // Not found because its folder cannot be reached, so that whether it is there is not known.
  bool unreached = false;
};

// Reads only a regular file, and no more than `largest` bytes; a pipe or device is never waited on.
SmallFile readSmallFile(const std::filesystem::path& path, std::size_t largest,
                        FolderLink folderLink = FolderLink::followed, FileLink fileLink = FileLink::followed);

// Puts new contents in a file's place, so that it is at every moment either the old file or the new one.
// When `durable`, it is also safe from a power cut once this returns. The temporary file beside it is always
// made afresh: whatever a killed write or anyone else left in its place is cleared, and never written
// through. A folder that is refused as a link is made when missing.
void replaceFile(const std::filesystem::path& path, std::string_view contents, bool durable,
                 FolderLink folderLink = FolderLink::followed, FileLink fileLink = FileLink::followed);

// Thrown when another program holds a folder.
class FolderTaken : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Holds a folder for one program at a time: a lock on a file in it, which the system drops when the process
// ends, however it ends. Where the file system has no locks, or the file cannot be made, it holds nothing and
// does not refuse, and tries again at each renewal.
class FolderLock {
 public:
  // Makes the folder when nothing stands at its name. Throws std::runtime_error when what stands there is no
  // folder (a file, or a link to nothing or to a file), and FolderTaken, naming the holder, when another
  // program holds it. A folder that cannot be made or opened is not held.
  explicit FolderLock(std::filesystem::path folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Takes the lock again if its file is no longer the one held, as when the folder was removed, or if none
  // was held; false when another program has taken the folder meanwhile.
  bool renew();

 private:
  // Holds the folder if it can; throws FolderTaken.
  void take();
  void release();
  bool isHeld() const;
  // Throws FolderTaken, naming the holder when it is known.
  [[noreturn]] void refuse(int holder) const;

  std::filesystem::path folder_;
  // The folder and the locked file in it, or -1 when nothing is held.
  int folderDescriptor_ = -1, descriptor_ = -1;
};

// A value that changes whenever the file does; this one when there is none.
inline constexpr std::string_view kMissing = "missing";
std::string fileStamp(const std::filesystem::path& path);

}  // namespace zorvi
