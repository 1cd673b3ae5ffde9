// What every stage of the bake needs: errors, files, hashes and threads.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvi::bake {

namespace fs = std::filesystem;

// Stops the bake with a message for the author of the source.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string readFile(const fs::path& file);

// Replaces the file in one step, making its folder; unchanged contents are left alone.
void writeFile(const fs::path& file, std::string_view contents);

// Every file with this extension in or below the folder, sorted. A missing folder has none.
std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension);

// A temporary folder that goes with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  fs::path operator/(const fs::path& name) const { return path_ / name; }

 private:
  fs::path path_;
};

// A short digest that changes when the contents do.
std::string digest(std::string_view contents);

// The numbers of a list separated by blanks or commas; throws on anything else.
std::vector<double> parseNumbers(std::string_view text);

// The pieces between separators, without surrounding blanks; empty pieces are left out.
std::vector<std::string> split(std::string_view text, char separator);

// Runs job(0) to job(count - 1) on all cores, then rethrows the earliest failure.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace zorvi::bake
