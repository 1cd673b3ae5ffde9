// Whole files in and out. Failures throw std::system_error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorvi {

// None when there is no such file.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Whether a file's folder may be a link. The player may keep the saves folder behind one, but a folder that
// the game makes in it must be real, so that nothing planted in its place can lead the game's files
// elsewhere.
enum class FolderLink { followed, refused };

// What stands where a small file of the player's belongs.
struct SmallFile {
  bool found = false;
  std::string contents;
  // Why it is not taken, when it is no regular file or is larger than allowed.
  std::string unfit;
};

// Reads only a regular file, and no more than `largest` bytes; a pipe or device is never waited on.
SmallFile readSmallFile(const std::filesystem::path& path, std::size_t largest,
                        FolderLink folderLink = FolderLink::followed);

// Puts new contents in a file's place, so that it is at every moment either the old file or the new one.
// When `durable`, it is also safe from a power cut once this returns. The temporary file beside it is always
// made afresh: whatever a killed write or anyone else left in its place is cleared, and never written
// through. A folder that is refused as a link is made when missing.
void replaceFile(const std::filesystem::path& path, std::string_view contents, bool durable,
                 FolderLink folderLink = FolderLink::followed);

// A value that changes whenever the file does; this one when there is none.
inline constexpr std::string_view kMissing = "missing";
std::string fileStamp(const std::filesystem::path& path);

}  // namespace zorvi
